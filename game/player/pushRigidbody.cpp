#include "game/player/pushRigidbody.h"

#include "platform/physics/PhysicsBody.h"

namespace nl {

void pushRigidbody::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("pushPower", pushPower);
}

void pushRigidbody::onCapsuleHit(const CapsuleHit& hit) {
    PhysicsBody* body = hit.body;
    if (!body || body->isKinematic)
        return;
    // Stepping down onto a body is standing on it, not pushing it.
    if (hit.moveDirection.y < -0.3f)
        return;
    body->setVelocity(Vec3(hit.moveDirection.x, 0, hit.moveDirection.z) * pushPower);
}

} // namespace nl
