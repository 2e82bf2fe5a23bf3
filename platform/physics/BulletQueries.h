#pragma once
// Private to the physics library: the Bullet callbacks behind rays, sweeps and contact tests,
// all filtering by our rules (layers, triggers, the capsule's own group).
#include "platform/physics/BulletEntry.h"
#include "platform/physics/PhysicsTypes.h"

#include <limits>
#include <vector>

namespace nl::detail {

/// Which entries and volumes a query sees.
struct QueryFilter {
    LayerMask mask{};
    bool hitTriggers = true;
    /// Entries of this group are skipped (the querying capsule's own).
    uint32_t skipGroup = std::numeric_limits<uint32_t>::max();
    /// Skip static geometry and triggers not carried by a body (a static trigger's test).
    bool movingOnly = false;

    bool acceptsEntry(const Entry& e) const;
    bool acceptsPart(const PartInfo& p) const;
};

/// Collects ray hits: the nearest one, or all of them.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(QueryFilter filter, bool all, btVector3 from, btVector3 to);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override;
    /// Hits found, unordered when collecting all.
    std::vector<RayHit> hits;

private:
    QueryFilter filter_;
    bool all_;
    btVector3 from_, to_;
};

/// One penetrating contact of a probe with a volume; `normal` points towards the probe.
struct ProbeContact {
    const Entry* entry;
    const PartInfo* part;
    float depth;
    Vec3 normal;
};

/// Collects the volumes a probe object overlaps (penetration only, not mere nearness).
class ContactCollector : public btCollisionWorld::ContactResultCallback {
public:
    ContactCollector(const btCollisionObject& probe, QueryFilter filter);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override;
    std::vector<ProbeContact> contacts;

private:
    const btCollisionObject* probe_;
    QueryFilter filter_;
};

/// The nearest solid surface a swept convex shape meets while moving along `direction`.
class SweepCollector : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCollector(QueryFilter filter, btVector3 direction);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override;
    const Entry* entry = nullptr;
    const PartInfo* part = nullptr;
    Vec3 normal{0};
    Vec3 point{0};

private:
    QueryFilter filter_;
    btVector3 direction_;
};

} // namespace nl::detail
