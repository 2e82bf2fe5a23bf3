// Scene text → the loader, then every rule of the scene check (--check-scene) on what loads.
// Every input must load or give errors, and each rule must report or pass; nothing may crash.
// The platform's classes only (see CMakeLists.txt): controls, triggers, stand-ins, "requires".
#include "app/SceneRules.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/ScenePaths.h"
#include "platform/setup/Services.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

nl::Engine& engine() {
    static nl::Engine* instance = [] {
        nl::EngineConfig config;
        config.settingsPath = (std::filesystem::temp_directory_path() /
                               ("nl-fuzz-check-" + std::to_string(::getpid()) + ".json"))
                                  .string();
        auto* e = new nl::Engine(config);
        e->log().setStderrLevel(nl::LogLevel::Error);
        static nl::Services services;
        nl::installServices(*e, services, true);
        return e;
    }();
    return *instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nl::SceneLoader loader(engine());
    auto scene = loader.loadText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    if (!scene)
        return 0;
    nl::unsetReferences(*scene);
    nl::unboundTemplatePaths(*scene);
    for (auto rule : {nl::silentControls, nl::standInReferences, nl::missingRequiredClasses,
                      nl::triggersInTheWayOfRays})
        rule(*scene);
    return 0;
}
