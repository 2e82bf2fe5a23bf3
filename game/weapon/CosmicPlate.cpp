/*
 * Sends trigger and collision contacts through one check, so either kind frees the plate.
 */
#include "game/weapon/CosmicPlate.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsBody.h"

namespace nl {

void CosmicPlate::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Plate", Plate);
}

void CosmicPlate::onTriggerEnter(SceneObject& other) { hit(other); }
void CosmicPlate::onCollisionEnter(SceneObject& other) { hit(other); }

void CosmicPlate::hit(const SceneObject& other) {
    if (!other.compareTag("bullet") && !other.compareTag("CosmicExplosion"))
        return;
    if (auto* body = object().get<PhysicsBody>()) {
        // Forces do not move a kinematic body, so this must come before the push.
        body->isKinematic = false;
        body->addForce(-object().forward() * 100.f);
    }
    // The tag goes even when the object has no body.
    Plate->setTag("Untagged");
}

} // namespace nl
