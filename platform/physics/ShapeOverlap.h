#pragma once
// Private to the physics library: exact overlap tests between the volume shapes we make
// (boxes, spheres, capsules along their local y), without Bullet's penetration solver.
#include <btBulletCollisionCommon.h>

#include <optional>

namespace nl::detail {

/// True when the two shapes at their world placements overlap with positive depth (touching
/// is not overlapping); nullopt when either is not a box, sphere or capsule.
std::optional<bool> shapesOverlap(const btCollisionShape& a, const btTransform& ta,
                                  const btCollisionShape& b, const btTransform& tb);

} // namespace nl::detail
