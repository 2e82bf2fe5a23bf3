/*
 * Answers collisions and trigger entries alike with recover, which moves the arriving body and all
 * ten items to the position of respawnPoint. Only positions are written here, not rotations.
 */
#include "game/world/Restore.h"

#include "platform/core/SceneObject.h"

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

void Restore::recover(SceneObject& body) {
    const Vec3 at = respawnPoint->position();
    // The arriving body may itself be one of the ten items; it is then simply moved to the same
    // place twice.
    body.setPosition(at);
    for (Ref<SceneObject>* item : {&padlock, &chain, &battery, &teddy, &gun, &lever, &hammer,
                                   &oldkey, &secretkey, &screwdriver})
        (*item)->setPosition(at);
}

} // namespace nl
