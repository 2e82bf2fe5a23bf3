#pragma once
// Private to the physics library: the Bullet callbacks behind rays, sweeps and contact tests,
// all filtering by our rules (layers, triggers, the capsule's own group).
#include "platform/physics/BulletEntry.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/ShapeOverlap.h"

#include <limits>
#include <optional>
#include <vector>

namespace nl::detail {

/// Which entries and volumes a query sees.
struct QueryFilter {
    /// Layers whose volumes count.
    LayerMask mask{};
    /// Whether trigger volumes count.
    bool hitTriggers = true;
    /// Entries of this group are skipped (the querying capsule's own).
    uint32_t skipGroup = std::numeric_limits<uint32_t>::max();
    /// Skip static geometry and triggers not carried by a body (a static trigger's test).
    bool movingOnly = false;

    /// Whether the query looks at this Bullet object at all.
    bool acceptsEntry(const Entry& e) const;
    /// Whether a hit on this volume counts (layer, capsule collision switch).
    bool acceptsPart(const PartInfo& p) const;
};

/// One penetrating contact of a probe with a volume; `normal` points towards the probe.
struct ProbeContact {
    const Entry* entry;   ///< the Bullet object touched
    const PartInfo* part; ///< the volume touched
    float depth;          ///< penetration, metres (> 0)
    Vec3 normal;          ///< unit push-out direction for the probe
};

/// Collects the volumes a probe object overlaps (penetration only, not mere nearness).
class ContactCollector : public btCollisionWorld::ContactResultCallback {
public:
    /// Tests `probe` (which may be outside the world) against the filter's volumes.
    ContactCollector(const btCollisionObject& probe, QueryFilter filter);
    /// Bullet asks whether to test an object.
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    /// Bullet reports a contact point; only penetrating ones are kept.
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override;
    /// One entry per penetrating point (a volume may appear more than once).
    std::vector<ProbeContact> contacts;

private:
    const btCollisionObject* probe_;
    QueryFilter filter_;
};

/// The volumes a lone trigger overlaps: the entries whose bounds meet the trigger's, as
/// Bullet's contact test finds them, then an exact shape test of each of their volumes. One
/// collector serves trigger after trigger, keeping its buffer.
class OverlapCollector : public btBroadphaseAabbCallback {
public:
    /// A collector for the triggers of `world`.
    explicit OverlapCollector(btCollisionWorld& world);
    /// Starts over for `trigger` with what the filter accepts: `parts` is emptied.
    void start(const Entry& trigger, QueryFilter filter);
    /// Asks the broadphase for the candidates and tests them.
    void collect();
    /// Bullet offers one candidate whose bounds meet the trigger's.
    bool process(const btBroadphaseProxy* proxy) override;
    /// Tests the volumes of one candidate entry the filter accepts.
    void consider(const Entry& other);
    /// Each overlapped volume once.
    std::vector<const PartInfo*> parts;

private:
    void test(const Entry& other, const PartInfo& part, const btCollisionShape& shape,
              const btTransform& placed);
    const Entry* trigger_ = nullptr;
    std::optional<PlacedShape> self_; // the trigger's shape, placed once per start
    QueryFilter filter_;
    btCollisionWorld& world_;
};

/// The nearest solid surface a swept convex shape meets while moving along `direction`.
class SweepCollector : public btCollisionWorld::ConvexResultCallback {
public:
    /// A sweep along `direction` (any length); surfaces it moves away from are ignored.
    SweepCollector(QueryFilter filter, btVector3 direction);
    /// Bullet asks whether to test an object (triggers never stop a sweep).
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    /// Bullet reports a hit; the nearest one is kept.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override;
    /// What was hit, or null when nothing was.
    const Entry* entry = nullptr;
    /// The volume hit inside that entry.
    const PartInfo* part = nullptr;
    /// Unit normal of the surface hit, towards the swept shape.
    Vec3 normal{0};
    /// World contact point, metres.
    Vec3 point{0};

private:
    QueryFilter filter_;
    btVector3 direction_;
};

} // namespace nl::detail
