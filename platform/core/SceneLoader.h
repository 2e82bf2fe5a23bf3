#pragma once
// Builds a scene from a scene file (JSON). The format is described in docs/scene-format.md.
#include <memory>
#include <string>
#include <vector>

namespace nl {

class Engine;
class Scene;

/// One problem found in a scene file, with as much of its place as is known.
struct LoadError {
    std::string file;
    int line = 0; // 0 when unknown
    std::string objectPath;
    std::string component;
    std::string field;
    std::string what;
    /// "file:line: object 'A/B', DoorScript.speed: expected a number"
    std::string message() const;
};

class SceneLoader {
public:
    explicit SceneLoader(Engine& engine) : engine_(engine) {}
    /// Reads and builds `path`; null when the file has any error (see errors()).
    std::unique_ptr<Scene> load(const std::string& path);
    /// Builds a scene from `text`, reporting errors against `fileName`.
    std::unique_ptr<Scene> loadText(const std::string& text, const std::string& fileName);
    const std::vector<LoadError>& errors() const { return errors_; }

private:
    Engine& engine_;
    std::vector<LoadError> errors_;
};

/// The reference fields left unset in `scene`, one line per field: "A/B: DoorScript.hinge".
/// Templates count only when a reference points at one (a behaviour may spawn it).
std::vector<std::string> unsetReferences(const Scene& scene);

} // namespace nl
