#include "game/enemies/Grandpa.h"

#include "game/enemies/Muldra.h"
#include "game/enemies/NOS.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"

namespace nl {

Grandpa::Grandpa()
    : ChasingEnemy(Variant{.patrolPoints = 8,
                           .catchClearsSearching = true,
                           .handOverThroughPlayer = false,
                           .emergencyWait = 1}) {}
Grandpa::~Grandpa() = default;

void Grandpa::reflect(Reflector& r) {
    ChasingEnemy::reflect(r);
    r.field("MuldraV5", MuldraV5);
    r.field("seesound", seesound);
    r.field("SeeSound", SeeSound);
    r.field("MuldraAI", MuldraAI);
    r.field("NOSAI", NOSAI);
}

void Grandpa::chaseSeeSound() { seesound->setActive(true); }

// Needs no sight: a player within 2 m is sensed through walls, unless in a crouch hole.
void Grandpa::proximityRule() {
    if (aiDistance <= 2 && !anyInhole()) {
        walking = false;
        chasing = true;
    }
}

// A chase that started again during the pause keeps him quiet.
void Grandpa::afterChaseEnd() {
    if (!chasing)
        RandomVoicee();
}

void Grandpa::disableOtherEnemies() {
    MuldraAI->setEnabled(false);
    NOSAI->setEnabled(false);
}

} // namespace nl
