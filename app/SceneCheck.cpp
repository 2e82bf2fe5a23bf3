#include "app/SceneCheck.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/ScenePaths.h"

#include <iostream>

namespace nl {

int checkScene(Engine& engine, const std::string& file) {
    SceneLoader loader(engine);
    auto scene = loader.load(file);
    for (const auto& e : loader.errors())
        std::cout << "error: " << e.message() << '\n';
    if (!scene)
        return 1;
    for (const auto& unset : unsetReferences(*scene))
        std::cout << file << ": unset reference: " << unset << '\n';
    // A spawned copy of such a template would miss its scene reference.
    const auto unbound = unboundTemplatePaths(*scene);
    for (const auto& path : unbound)
        std::cout << "error: " << file << ": template reference names no scene object: " << path << '\n';
    if (!unbound.empty())
        return 1;
    std::cout << file << ": ok\n";
    return 0;
}

} // namespace nl
