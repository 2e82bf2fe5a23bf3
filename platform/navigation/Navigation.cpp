/*
 * Registers both navigation components by name and adds a scene setup whose copy of the settings
 * builds each scene's NavMeshSystem.
 */
#include "platform/navigation/Navigation.h"

#include "platform/core/Engine.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavObstacle.h"

namespace nl {

void installNavigation(Engine& engine, NavMeshSettings settings) {
    engine.registry().add<NavAgent>("NavAgent");
    engine.registry().add<NavObstacle>("NavObstacle");
    engine.addSceneSetup(
        [settings](Scene& scene) { scene.addSystem<NavMeshSystem>(scene, settings); });
}

} // namespace nl
