#pragma once
// The physics service: bodies, volumes, the character capsule and scene settings.
#include "platform/core/Engine.h"

namespace nl {

/// Registers the physics components and installs a PhysicsWorld in every new scene.
void installPhysics(Engine& engine);

} // namespace nl
