#include "game/world/Restore.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsBody.h"

namespace nl {

void Restore::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("respawnPoint", respawnPoint);
    r.field("padlock", padlock);
    r.field("chain", chain);
    r.field("battery", battery);
    r.field("teddy", teddy);
    r.field("gun", gun);
    r.field("lever", lever);
    r.field("hammer", hammer);
    r.field("oldkey", oldkey);
    r.field("secretkey", secretkey);
    r.field("screwdriver", screwdriver);
}

void Restore::onCollisionEnter(SceneObject& other) { recover(other); }

void Restore::onTriggerEnter(SceneObject& other) { recover(other); }

// The ten items gather at the point itself: the body is let go, still, just above them, since one
// started inside the pile would be thrown out of the house by the physics pushing it clear.
void Restore::recover(SceneObject& body) {
    const Vec3 at = respawnPoint->position();
    body.setPosition(at + Vec3(0, kAbovePile, 0));
    if (auto* rig = body.get<PhysicsBody>())
        rig->setVelocity(Vec3(0));
    for (Ref<SceneObject>* item : {&padlock, &chain, &battery, &teddy, &gun, &lever, &hammer,
                                   &oldkey, &secretkey, &screwdriver})
        (*item)->setPosition(at);
}

} // namespace nl
