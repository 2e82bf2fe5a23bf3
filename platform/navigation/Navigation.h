#pragma once
// The navigation service's install function.
#include "platform/navigation/NavMeshSystem.h"

namespace nl {

class Engine;

/// Registers NavAgent and NavObstacle and installs a NavMeshSystem built with `settings` in
/// every new scene. Install after physics so navigation steps after it.
void installNavigation(Engine& engine, NavMeshSettings settings = {});

} // namespace nl
