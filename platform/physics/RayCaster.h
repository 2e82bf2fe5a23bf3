#pragma once
// Private to the physics library: ray casts against our three shapes solved exactly, walking
// Bullet's broadphase only. Bullet's own ray test runs a general convex cast per candidate,
// several times slower for boxes, spheres and capsules.
#include "platform/physics/BulletQueries.h"

#include <optional>
#include <vector>

namespace nl::detail {

/// Where a ray enters a shape: distance along the unit direction and the shape-space normal.
struct ShapeHit {
    float distance;
    btVector3 normal;
};

/// A ray (shape-space origin, unit direction) against a box, sphere or capsule; none when it
/// misses, starts inside, or enters beyond `maxDistance`.
std::optional<ShapeHit> rayShape(const btCollisionShape& shape, const btVector3& origin,
                                 const btVector3& direction, float maxDistance);

/// Collects the hits of one ray: the nearest, or all of them.
class RayCaster : public btBroadphaseRayCallback {
public:
    /// A ray from `from`, along the unit `direction`, `length` metres long.
    RayCaster(QueryFilter filter, bool all, btVector3 from, btVector3 direction, float length);
    /// Runs the ray through `broadphase`.
    void cast(const btDbvtBroadphase& broadphase);
    /// The broadphase offers an object whose bounds the ray crosses.
    bool process(const btBroadphaseProxy* proxy) override;
    /// Hits found (unordered when collecting all).
    std::vector<RayHit> hits;

private:
    void test(const Entry& e, const PartInfo& part, const btCollisionShape& shape,
              const btTransform& world);

    QueryFilter filter_;
    bool all_;
    btVector3 from_, direction_;
    float length_;
};

} // namespace nl::detail
