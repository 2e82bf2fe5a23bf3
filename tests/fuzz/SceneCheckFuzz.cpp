// Scene text → the loader, then every rule of the scene check (--check-scene) on what loads.
// Every input must load or give errors, and each rule must report or pass; nothing may crash.
// The platform's classes only (see CMakeLists.txt): controls, triggers, stand-ins, "requires".
#include "app/SceneRules.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "tests/fuzz/FuzzEngine.h"
#include "platform/core/ScenePaths.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nl::SceneLoader loader(nl::fuzzEngine("check"));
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
