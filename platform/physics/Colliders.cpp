/*
 * Enters a volume into its scene's Bullet world while it is live; without a PhysicsWorld both
 * calls do nothing.
 */
#include "platform/physics/Colliders.h"

#include "platform/core/Scene.h"
#include "platform/physics/BulletScene.h"
#include "platform/physics/PhysicsWorld.h"

namespace nl {

void Collider::onEnable() {
    if (PhysicsWorld* world = scene().system<PhysicsWorld>())
        world->bullet().addPart(*this);
}

void Collider::onDisable() {
    if (PhysicsWorld* world = scene().system<PhysicsWorld>())
        world->bullet().removePart(*this);
}

} // namespace nl
