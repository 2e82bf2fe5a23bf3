/*
 * Removes the referenced bullet on a trigger contact tagged "other" and records it in BulletGone;
 * contacts with different tags change nothing.
 */
#include "game/weapon/BulletController.h"

#include "platform/core/Scene.h"

namespace nl {

void BulletController::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Bullet", Bullet);
    r.field("BulletGone", BulletGone);
}

void BulletController::onTriggerEnter(SceneObject& other) {
    if (!other.compareTag("other"))
        return;
    scene().remove(*Bullet);
    BulletGone = true;
}

} // namespace nl
