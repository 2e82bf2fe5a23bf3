/*
 * Casts the look ray through the scene's physics world and returns the object it hits, or null
 * without a world or a hit.
 */
#include "game/puzzles/LookRay.h"

#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace nl {

SceneObject* lookedAt(const SceneObject& seeRay, LayerMask mask, float length) {
    const PhysicsWorld* world = seeRay.scene().system<PhysicsWorld>();
    if (!world)
        return nullptr;
    const auto hit = world->raycastFrom(seeRay, length, mask);
    return hit ? hit->object : nullptr;
}

} // namespace nl
