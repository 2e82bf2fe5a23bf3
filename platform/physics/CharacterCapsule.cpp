/*
 * Moves an upright capsule on behalf of gameplay and reports what it met. A move flushes pending
 * Bullet work, lets a CapsuleMover free the capsule and slide it along, writes the result to the
 * object, then re-places the capsule's Bullet entries before receivers are called. The grounded
 * state left by one move feeds the next, where it decides whether ledges may be climbed.
 */
#include "platform/physics/CharacterCapsule.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/CapsuleMover.h"
#include "platform/physics/PhysicsWorld.h"

namespace nl {

void CharacterCapsule::reflect(Reflector& r) {
    Component::reflect(r);
    r.field("radius", radius);
    r.field("height", height);
    r.field("center", center);
    r.field("slopeLimit", slopeLimit);
    r.field("skinWidth", skinWidth);
    r.field("stepOffset", stepOffset);
    r.field("detectCollisions", detectCollisions);
}

void CharacterCapsule::onEnable() {
    if (PhysicsWorld* world = scene().system<PhysicsWorld>())
        world->bullet().addPart(*this);
}

void CharacterCapsule::onDisable() {
    grounded_ = false;
    velocity_ = Vec3(0);
    if (PhysicsWorld* world = scene().system<PhysicsWorld>())
        world->bullet().removePart(*this);
}

void CharacterCapsule::move(Vec3 delta) {
    // Cleared ahead of the early returns, so a refused move leaves no hits from the one before.
    hits_.clear();
    PhysicsWorld* world = scene().system<PhysicsWorld>();
    if (!isActiveAndEnabled() || !world)
        return;
    if (!detail::isFinite(delta)) {
        engine().log().warning("CharacterCapsule on '" + object().path() +
                               "': a move by a vector that is not finite was ignored");
        return;
    }
    detail::BulletScene& bullet = world->bullet();
    // The mover's sweeps and contact tests do not flush, so volumes enabled since the last use
    // would be missed without this.
    bullet.flush();
    SceneObject& o = object();
    const Vec3 start = o.position();
    if (!detectCollisions) {
        o.setPosition(start + delta);
        grounded_ = false;
    } else {
        const Vec3 offset = o.rotation() * center;
        detail::CapsuleMover mover(bullet, *this, start + offset);
        mover.recover();
        mover.move(delta, grounded_);
        o.setPosition(mover.centre() - offset);
        grounded_ = mover.grounded();
        hits_ = mover.hits();
    }
    const float dt = scene().time().deltaTime;
    // Taken from the distance covered, not from delta: 0.1 m asked but 0.04 m covered in 0.02 s
    // gives 2 m/s, not 5.
    velocity_ = dt > 0 ? (o.position() - start) / dt : Vec3(0);
    bullet.placeGroupOf(*this);
    deliverHits();
}

// Gameplay runs here, outside any Bullet call, so a receiver may change the world freely.
void CharacterCapsule::deliverHits() {
    // A copy, because a receiver may call move() again, which clears hits_ during the loop.
    const std::vector<CapsuleHit> hits = hits_;
    SceneObject& o = object();
    for (const CapsuleHit& hit : hits)
        for (size_t i = 0; i < o.components().size(); ++i) {
            Component* c = o.components()[i].get();
            auto* receiver = dynamic_cast<CapsuleHitReceiver*>(c);
            if (receiver && c->isActiveAndEnabled())
                scene().guarded(*c, "onCapsuleHit", [&] { receiver->onCapsuleHit(hit); });
        }
}

} // namespace nl
