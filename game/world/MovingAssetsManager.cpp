/*
 * Watches Target and, while it is not kinematic, starts delayed resets that copy the rotation and
 * position of NewAsset onto the prop. Making the body kinematic again at the end is what stops
 * update from starting more.
 */
#include "game/world/MovingAssetsManager.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsBody.h"

namespace nl {

MovingAssetsManager::MovingAssetsManager() = default;
MovingAssetsManager::~MovingAssetsManager() = default;

void MovingAssetsManager::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Target", Target);
    r.field("NewAsset", NewAsset);
    r.sequence("ResetAssets", &MovingAssetsManager::ResetAssets);
}

void MovingAssetsManager::update() {
    if (!Target->isKinematic)
        startSequence("ResetAssets");
}

Sequence MovingAssetsManager::ResetAssets() {
    co_await wait(15);
    SceneObject& prop = Target->object();
    prop.setRotation(NewAsset->rotation());
    prop.setPosition(NewAsset->position());
    Target->isKinematic = true;
}

} // namespace nl
