/*
 * Reads the scene list from JSON into a vector and finds entries by position or name. Lookups
 * return pointers into that vector, so a later load or add can leave them dangling.
 */
#include "platform/core/SceneRegistry.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace nl {

std::optional<std::string> SceneRegistry::load(const std::string& contentDir) {
    const std::string path = contentDir + "/scenes.json";
    entries_.clear();
    std::ifstream in(path);
    if (!in)
        return "cannot read scene registry " + path;
    try {
        const auto doc = nlohmann::json::parse(in);
        for (const auto& s : doc.at("scenes"))
            entries_.push_back({s.at("name").get<std::string>(), s.at("file").get<std::string>()});
    } catch (const nlohmann::json::exception& e) {
        // Drops entries read before the error, so a bad third scene does not leave two behind.
        entries_.clear();
        return path + ": " + e.what();
    }
    return std::nullopt;
}

const SceneRegistry::Entry* SceneRegistry::at(int index) const {
    return index >= 0 && index < static_cast<int>(entries_.size()) ? &entries_[index] : nullptr;
}

const SceneRegistry::Entry* SceneRegistry::named(const std::string& name) const {
    // With duplicate names, the earliest entry wins.
    for (const auto& e : entries_)
        if (e.name == name)
            return &e;
    return nullptr;
}

} // namespace nl
