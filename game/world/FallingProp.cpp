/*
 * Filters hits through the subclass's fallsOn, then frees the body; a prop without a body still
 * plays its sound.
 */
#include "game/world/FallingProp.h"

#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsBody.h"

namespace nl {

void FallingProp::hit(const SceneObject& other) {
    if (!fallsOn(other.tag()))
        return;
    if (auto* body = object().get<PhysicsBody>())
        body->isKinematic = false;
    fallSound().play();
}

} // namespace nl
