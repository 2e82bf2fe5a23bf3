/*
 * Pushes the body once at start, then leaves the stop to a timed sequence.
 */
#include "game/weapon/AddForce.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsBody.h"

namespace nl {

void AddForce::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.sequence("StopRagdoll", &AddForce::StopRagdoll);
}

void AddForce::start() {
    if (auto* body = object().get<PhysicsBody>()) {
        body->addImpulse(object().forward() * 100.f);
        body->useGravity = true;
    }
    startSequence("StopRagdoll");
}

Sequence AddForce::StopRagdoll() {
    co_await wait(1);
    // The body is looked up again after the wait, so one that has gone by then is skipped.
    if (auto* body = object().get<PhysicsBody>())
        body->setVelocity(Vec3(0));
}

} // namespace nl
