/*
 * Turns a collision into the Failed sound; the tag is tested first, so Bullet and Failed are not
 * touched when anything else hits.
 */
#include "game/weapon/PManager.h"

#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"

namespace nl {

PManager::PManager() = default;
PManager::~PManager() = default;

void PManager::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Failed", Failed);
    r.field("Bullet", Bullet);
}

void PManager::onCollisionEnter(SceneObject& other) {
    if (other.compareTag("bullet") && Bullet->activeInHierarchy())
        Failed->play();
}

} // namespace nl
