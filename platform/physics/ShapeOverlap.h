#pragma once
// Private to the physics library: exact overlap tests between the volume shapes we make
// (boxes, spheres, capsules along their local y), without Bullet's penetration solver.
#include <btBulletCollisionCommon.h>

#include <optional>

namespace nl::detail {

/// A volume shape at its world placement, worked out once for many tests: a box, or the
/// points within `radius` of the segment p..q (sphere, capsule).
struct PlacedShape {
    bool box = false;
    btVector3 centre{0, 0, 0};
    btMatrix3x3 axes = btMatrix3x3::getIdentity(); // columns: the box's axes in world space
    btVector3 half{0, 0, 0};
    btVector3 p{0, 0, 0}, q{0, 0, 0};
    btScalar radius = 0;
};

/// The shape at `placed`; nullopt when it is not a box, sphere or capsule.
std::optional<PlacedShape> placeShape(const btCollisionShape& shape, const btTransform& placed);

/// True when the two overlap with positive depth (touching is not overlapping).
bool shapesOverlap(const PlacedShape& a, const PlacedShape& b);

/// The same for shapes not yet placed; nullopt when either is not a box, sphere or capsule.
std::optional<bool> shapesOverlap(const btCollisionShape& a, const btTransform& ta,
                                  const btCollisionShape& b, const btTransform& tb);

} // namespace nl::detail
