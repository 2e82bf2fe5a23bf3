#pragma once
// Where to stand to use something: a place a body can reach, close enough for the look rays,
// from which nothing stands between the eyes and the thing (a desk against a wall is used from
// the room, not through the wall).
#include "platform/core/MathTypes.h"

#include <optional>

namespace nl {

class NavMeshSystem;
class PhysicsWorld;
class SceneObject;

/// The reachable place nearest (by walking) to `from` from which `target` is in plain view
/// within `reach` metres; nullopt when there is none.
std::optional<Vec3> standPoint(const NavMeshSystem& nav, const PhysicsWorld& physics, Vec3 from,
                               const SceneObject& target, float reach);

} // namespace nl
