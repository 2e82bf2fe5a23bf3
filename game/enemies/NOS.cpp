#include "game/enemies/NOS.h"

#include "game/enemies/Grandpa.h"
#include "game/enemies/Muldra.h"
#include "game/player/CharacterControl.h"
#include "game/player/HidePlayer.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"

namespace nl {

NOS::NOS() : LuredEnemy(Variant{.startSetsSearching = false, .emergencyWait = 1}) {}
NOS::~NOS() = default;

void NOS::reflect(Reflector& r) {
    LuredEnemy::reflect(r);
    r.field("MuldraV5", MuldraV5);
    r.field("Nosseesound", Nosseesound);
    r.field("MuldraAI", MuldraAI);
    r.field("GrandpaAI", GrandpaAI);
}

void NOS::chaseSeeSound() { Nosseesound->setActive(true); }

void NOS::disableOtherEnemies() {
    GrandpaAI->setEnabled(false);
    MuldraAI->setEnabled(false);
}

// `chasing` stays set: from the next frame the chase step runs with the player out in the open,
// so a player still within reach is caught the ordinary way.
Sequence NOS::UnderbedJumpscare() {
    co_await wait(3);
    aiAnim->setSpeed(1);
    setMomSkin(false);
    agentSpeed(0);
    MuldraV5->play();
    PlayerScript->DropAll();
    player->setActive(true);
    HideScript->UnHide();
    HideScript2->UnHide();
    HideCam1->object().setActive(false);
    HideCam2->object().setActive(false);
    HideScript->hiding = false;
    HideScript2->hiding = false;
    UnhideButton1->setActive(false);
    UnhideButton2->setActive(false);
    stopSequence("UnderbedJumpscare");
}

} // namespace nl
