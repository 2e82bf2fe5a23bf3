/*
 * Turns the player's step into a sound and a lure: the trigger handler does both at once and
 * leaves a sequence to re-arm the board.
 */
#include "game/enemies/CreakFloor.h"

#include "game/enemies/Muldra.h"
#include "game/enemies/NOS.h"
#include "game/enemies/NoiseLure.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Colliders.h"

namespace nl {

CreakFloor::CreakFloor() = default;
CreakFloor::~CreakFloor() = default;

void CreakFloor::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Creak", Creak);
    r.field("Trigger", Trigger);
    r.field("MuldraAI", MuldraAI);
    r.field("NosAI", NosAI);
    r.field("Lastseen", Lastseen);
    r.sequence("CreakCooldown", &CreakFloor::CreakCooldown);
}

void CreakFloor::onTriggerEnter(SceneObject& other) {
    if (!other.compareTag("Player"))
        return;
    Creak->play();
    // With the volume off no further enter event arrives, so the cooldown needs no flag of its
    // own.
    Trigger->setEnabled(false);
    startSequence("CreakCooldown");
    // The lure is placed at the board, not at the player.
    lureEnemies(*MuldraAI, *NosAI, *Lastseen, Trigger->object().position());
}

// Switching the volume back on with the player still on the board makes it creak again.
Sequence CreakFloor::CreakCooldown() {
    co_await wait(2);
    Trigger->setEnabled(true);
}

} // namespace nl
