/*
 * Collects the results of Bullet contact, overlap and sweep tests as entries and parts.
 * QueryFilter decides in two stages: whole entries are refused before any shape work, and single
 * parts once the child that was hit is known. OverlapCollector needs start before collect or
 * consider; it gathers candidates from the broadphase, tests them part by part, and borrows
 * ContactCollector for shapes without an exact test. Results point into the entries, so they hold
 * only while the entries and their part lists stay unchanged.
 */
#include "platform/physics/BulletQueries.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/CharacterCapsule.h"
#include "platform/physics/ShapeOverlap.h"

#include <algorithm>

namespace nl::detail {
namespace {

const Entry* entryOfProxy(const btBroadphaseProxy* proxy) {
    return entryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// When a sweep hits a compound, Bullet reports the child's index in the triangle field. Without
// that info, -1 makes partAt choose the first part.
int childIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

} // namespace

bool QueryFilter::acceptsEntry(const Entry& e) const {
    if (e.group == skipGroup || e.parts.empty())
        return false;
    if (e.kind == EntryKind::Trigger && !hitTriggers)
        return false;
    // Triggers that ride on a body count as moving; the remaining triggers are refused along with
    // static volumes.
    if (movingOnly && (e.kind == EntryKind::Static || (e.kind == EntryKind::Trigger && !e.onBody)))
        return false;
    return true;
}

bool QueryFilter::acceptsPart(const PartInfo& p) const {
    if (p.capsule && !p.capsule->detectCollisions)
        return false;
    return mask.contains(p.object->layer());
}

ContactCollector::ContactCollector(const btCollisionObject& probe, QueryFilter filter)
    : probe_(&probe), filter_(filter) {}

bool ContactCollector::needsCollision(btBroadphaseProxy* proxy) const {
    if (proxy->m_clientObject == probe_)
        return false;
    const Entry* e = entryOfProxy(proxy);
    return e && filter_.acceptsEntry(*e);
}

btScalar ContactCollector::addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0,
                                           int, int, const btCollisionObjectWrapper* w1, int, int) {
    // Bullet also reports points that are close but still apart; only a negative distance is a
    // real penetration.
    if (cp.getDistance() >= 0)
        return 0;
    // Bullet may pass the pair in either order. Its normal points from B towards A, so it is
    // flipped when the probe is B and always leads from the other object to the probe. A distance
    // of -0.02 is stored as depth 0.02.
    const bool probeIsA = w0->getCollisionObject() == probe_;
    const btCollisionObjectWrapper* other = probeIsA ? w1 : w0;
    const Entry* e = entryOf(other->getCollisionObject());
    // Compound children carry their child index as the shape's user index; lone shapes -1.
    const PartInfo* part = e ? e->partAt(other->getCollisionShape()->getUserIndex()) : nullptr;
    if (!part || !filter_.acceptsPart(*part))
        return 0;
    const btVector3 n = probeIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    contacts.push_back({e, part, -cp.getDistance(), toVec(n)});
    return 0;
}

OverlapCollector::OverlapCollector(btCollisionWorld& world) : world_(world) {}

void OverlapCollector::start(const Entry& trigger, QueryFilter filter) {
    trigger_ = &trigger;
    filter_ = filter;
    const btCollisionObject& self = *trigger.object3d;
    // The trigger's exact shape is placed once here and reused for each candidate, so start must
    // be called again after the trigger moves. It stays empty for a shape the exact tests do not
    // know.
    self_ = placeShape(*self.getCollisionShape(), self.getWorldTransform());
    parts.clear();
}

void OverlapCollector::collect() {
    const btCollisionObject& self = *trigger_->object3d;
    btVector3 lo, hi;
    self.getCollisionShape()->getAabb(self.getWorldTransform(), lo, hi);
    // The broadphase calls process for each object whose bounds meet the trigger's; those are only
    // candidates until test confirms them.
    world_.getBroadphase()->aabbTest(lo, hi, *this);
}

bool OverlapCollector::process(const btBroadphaseProxy* proxy) {
    if (const Entry* e = entryOfProxy(proxy))
        consider(*e);
    return true;
}

void OverlapCollector::consider(const Entry& other) {
    if (&other == trigger_ || !filter_.acceptsEntry(other))
        return;
    const btCollisionObject& co = *other.object3d;
    const btCollisionShape& shape = *co.getCollisionShape();
    if (!shape.isCompound()) {
        test(other, other.parts.front(), shape, co.getWorldTransform());
        return;
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    // Children and parts share one order, so index i names both; the double bound keeps the loop
    // inside the shorter list.
    for (int i = 0; i < compound.getNumChildShapes() && i < static_cast<int>(other.parts.size()); ++i)
        test(other, other.parts[i], *compound.getChildShape(i),
             co.getWorldTransform() * compound.getChildTransform(i));
}

void OverlapCollector::test(const Entry& other, const PartInfo& part, const btCollisionShape& shape,
                            const btTransform& placed) {
    if (!filter_.acceptsPart(part))
        return;
    const std::optional<PlacedShape> them = self_ ? placeShape(shape, placed) : std::nullopt;
    if (them) {
        if (shapesOverlap(*self_, *them))
            parts.push_back(&part);
        return;
    }
    // A shape the exact tests do not know: Bullet's own contact test decides.
    btCollisionObject& self = *trigger_->object3d;
    ContactCollector pair(self, filter_);
    world_.contactPairTest(&self, other.object3d.get(), pair);
    // The pair test covers the whole other object, so contacts of its other children are skipped
    // here. One part can yield several contact points but is listed once.
    for (const ProbeContact& c : pair.contacts)
        if (c.part == &part && std::find(parts.begin(), parts.end(), &part) == parts.end())
            parts.push_back(&part);
}

SweepCollector::SweepCollector(QueryFilter filter, btVector3 direction)
    : filter_(filter), direction_(direction) {}

// Triggers never stop a sweep, even when the filter accepts them.
bool SweepCollector::needsCollision(btBroadphaseProxy* proxy) const {
    const Entry* e = entryOfProxy(proxy);
    return e && e->kind != EntryKind::Trigger && filter_.acceptsEntry(*e);
}

btScalar SweepCollector::addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) {
    // The dot test below needs a world normal, so a local one is first rotated by the hit object's
    // basis.
    const btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                      : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                            r.m_hitNormalLocal;
    // A surface the move leaves (touched at the start) does not stop it.
    if (n.dot(direction_) >= -1e-4f || r.m_hitFraction >= m_closestHitFraction)
        return m_closestHitFraction;
    const Entry* e = entryOf(r.m_hitCollisionObject);
    const PartInfo* p = e ? e->partAt(childIndex(r.m_localShapeInfo)) : nullptr;
    // Returning the old fraction leaves the sweep's length as it was, so a refused part does not
    // hide an accepted one behind it.
    if (!p || !filter_.acceptsPart(*p))
        return m_closestHitFraction;
    entry = e;
    part = p;
    normal = toVec(n.normalized());
    point = toVec(r.m_hitPointLocal);
    // Lowering the limit makes the nearest hit win: after a hit at 0.6, one at 0.4 replaces it and
    // one at 0.7 is ignored.
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
}

} // namespace nl::detail
