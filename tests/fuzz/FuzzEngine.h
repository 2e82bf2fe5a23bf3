#pragma once
// The one engine a scene fuzz target loads every input into: headless services, a settings file
// of its own in the temporary folder, a fixed seed, and only errors printed (warnings are
// expected for broken scenes; printing them would only slow the run).
#include "platform/core/Engine.h"
#include "platform/setup/Services.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace nl {

inline Engine& fuzzEngine(const std::string& target) {
    static Engine* instance = [&target] {
        EngineConfig config;
        config.settingsPath = (std::filesystem::temp_directory_path() /
                               ("nl-fuzz-" + target + "-" + std::to_string(::getpid()) + ".json"))
                                  .string();
        config.seed = 1;
        auto* e = new Engine(config);
        e->log().setStderrLevel(LogLevel::Error);
        static Services services;
        installServices(*e, services, true);
        return e;
    }();
    return *instance;
}

} // namespace nl
