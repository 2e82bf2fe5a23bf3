/*
 * A collision with a suitably tagged object plays the sound and hands this object's position to
 * lureEnemies, which redirects both enemies.
 */
#include "game/enemies/ObjectFallSound.h"

#include "game/enemies/Muldra.h"
#include "game/enemies/NOS.h"
#include "game/enemies/NoiseLure.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"

namespace nl {

ObjectFallSound::ObjectFallSound() = default;
ObjectFallSound::~ObjectFallSound() = default;

void ObjectFallSound::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("TouchSound", TouchSound);
    r.field("MuldraAI", MuldraAI);
    r.field("NOSAI", NOSAI);
    r.field("LastSeen", LastSeen);
}

void ObjectFallSound::onCollisionEnter(SceneObject& other) {
    if (!other.compareTag("other"))
        return;
    TouchSound->play();
    // The object's own position is used, not the contact point or the position of what it hit.
    lureEnemies(*MuldraAI, *NOSAI, *LastSeen, object().position());
}

} // namespace nl
