/*
 * Casts one ray through the scene's physics system and reduces the result to the tag of the object
 * hit, so callers compare strings.
 */
#include "game/items/LookProbe.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace nl::lookprobe {

std::optional<std::string> hitTag(const Behaviour& probe, const SceneObject& seeRay, float length,
                                  LayerMask mask) {
    const PhysicsWorld* physics = probe.scene().system<PhysicsWorld>();
    if (!physics)
        throw MissingReference("PhysicsWorld");
    const auto hit = physics->raycastFrom(seeRay, length, mask);
    // A miss gives no value, which differs from a hit.
    if (!hit)
        return std::nullopt;
    return hit->object->tag();
}

} // namespace nl::lookprobe
