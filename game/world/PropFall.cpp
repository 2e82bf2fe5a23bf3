/*
 * Releases the prop's body, if it has one, then plays the sound in either case.
 */
#include "game/world/PropFall.h"

#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsBody.h"

namespace nl {

void fallAndSound(SceneObject& prop, SoundSource& sound) {
    if (auto* body = prop.get<PhysicsBody>())
        body->isKinematic = false;
    sound.play();
}

} // namespace nl
