#pragma once
// The scenes the app can load, by index and by name, read from content/scenes.json:
//   {"scenes": [{"name": "menu", "file": "menu.json"}, ...]}   (index = position)
#include <optional>
#include <string>
#include <vector>

namespace nl {

class Log;

class SceneRegistry {
public:
    struct Entry {
        std::string name;
        std::string file; // absolute, or relative to the content folder
    };

    /// Reads `contentDir`/scenes.json; a missing or bad file leaves the registry empty and
    /// returns an error message naming the file.
    std::optional<std::string> load(const std::string& contentDir);
    void add(Entry entry) { entries_.push_back(std::move(entry)); }
    /// The scene file of `index` / `name`, or null when none is registered.
    const Entry* at(int index) const;
    const Entry* named(const std::string& name) const;
    size_t size() const { return entries_.size(); }

private:
    std::vector<Entry> entries_;
};

} // namespace nl
