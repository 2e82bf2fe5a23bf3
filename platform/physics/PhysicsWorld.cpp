/*
 * Forwards stepping, queries and settings to the scene's BulletScene, which holds the state. Each
 * query first turns its layer mask and trigger choice into a QueryFilter. The last argument of
 * impl_->ray picks between the nearest hit and all of them. Casts from a viewer use the all-hits
 * form, so they can pass over a hit and go on to the next.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/BulletScene.h"

namespace nl {
namespace {

detail::QueryFilter filterFor(const detail::BulletScene& s, LayerMask mask, TriggerQuery q) {
    detail::QueryFilter f;
    f.mask = mask;
    // UseGlobal takes the scene's switch as it stands at this call; otherwise only Collide gives
    // true.
    f.hitTriggers = q == TriggerQuery::UseGlobal ? s.queriesHitTriggers : q == TriggerQuery::Collide;
    return f;
}

} // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<detail::BulletScene>(scene)) {}

// Defaulted here because unique_ptr needs the complete BulletScene to delete it, and the header
// only declares that class.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::fixedStep(Scene&, float dt) { impl_->step(dt); }

std::optional<RayHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float length,
                                            LayerMask mask, TriggerQuery triggers) const {
    std::vector<RayHit> hits =
        impl_->ray(origin, direction, length, filterFor(*impl_, mask, triggers), false);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

std::optional<RayHit> PhysicsWorld::raycastFrom(const SceneObject& viewer, float length, LayerMask mask,
                                                TriggerQuery triggers) const {
    return raycastFrom(viewer, viewer.position(), viewer.forward(), length, mask, triggers);
}

std::optional<RayHit> PhysicsWorld::raycastFrom(const SceneObject& viewer, Vec3 origin, Vec3 direction,
                                                float length, LayerMask mask, TriggerQuery triggers) const {
    // Relies on the hits coming nearest first. A nearest-only cast could stop at the viewer's own
    // body and hide what lies behind it.
    for (const RayHit& hit : raycastAll(origin, direction, length, mask, triggers))
        if (!hit.object->contains(viewer))
            return hit;
    return std::nullopt;
}

std::vector<RayHit> PhysicsWorld::raycastAll(Vec3 origin, Vec3 direction, float length,
                                             LayerMask mask, TriggerQuery triggers) const {
    return impl_->ray(origin, direction, length, filterFor(*impl_, mask, triggers), true);
}

std::vector<SceneObject*> PhysicsWorld::overlapSphere(Vec3 center, float radius, LayerMask mask,
                                                      TriggerQuery triggers) const {
    return impl_->overlapSphere(center, radius, filterFor(*impl_, mask, triggers));
}

bool PhysicsWorld::queriesHitTriggers() const { return impl_->queriesHitTriggers; }

void PhysicsWorld::setQueriesHitTriggers(bool hit) { impl_->queriesHitTriggers = hit; }

Vec3 PhysicsWorld::gravity() const { return impl_->gravity(); }

void PhysicsWorld::setGravity(Vec3 gravity) { impl_->setGravity(gravity); }

} // namespace nl
