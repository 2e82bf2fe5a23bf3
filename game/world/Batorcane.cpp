/*
 * Picks a collision sound by the other object's tag: "other" is tested first, then "ground", and a
 * hit with a different tag stays silent.
 */
#include "game/world/Batorcane.h"

#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"

namespace nl {

Batorcane::Batorcane() = default;
Batorcane::~Batorcane() = default;

void Batorcane::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("HitSoundfloor", HitSoundfloor);
    r.field("HitSoundgrass", HitSoundgrass);
}

void Batorcane::onCollisionEnter(SceneObject& other) {
    if (other.compareTag("other"))
        HitSoundfloor->play();
    else if (other.compareTag("ground"))
        HitSoundgrass->play();
}

} // namespace nl
