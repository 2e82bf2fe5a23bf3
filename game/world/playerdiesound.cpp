/*
 * Plays HitSound on a collision with something tagged "other" or "Untagged". PlayerGone is tested
 * first, so while it is false no tag is compared and no sound plays.
 */
#include "game/world/playerdiesound.h"

#include "game/player/CharacterControl.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"

namespace nl {

playerdiesound::playerdiesound() = default;
playerdiesound::~playerdiesound() = default;

void playerdiesound::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Player", Player);
    r.field("HitSound", HitSound);
}

void playerdiesound::onCollisionEnter(SceneObject& other) {
    if (Player->PlayerGone && (other.compareTag("other") || other.compareTag("Untagged")))
        HitSound->play();
}

} // namespace nl
