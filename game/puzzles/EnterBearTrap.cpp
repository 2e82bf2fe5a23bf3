#include "game/puzzles/EnterBearTrap.h"

#include "game/enemies/Muldra.h"
#include "game/enemies/NOS.h"
#include "game/enemies/NoiseLure.h"
#include "game/player/CharacterControl.h"
#include "game/player/JoyStick.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace nl {

namespace {
/// Carried items that spring the trap and free whoever it holds.
constexpr std::array<std::string_view, 9> kFreeingItems = {
    "Battery", "chaincutter", "oldkey", "secretkey", "screwdriver",
    "padlock", "teddy",       "hammer", "shotgun"};

/// Metres a held player can be from where the jaws shut on them: only the day change (or
/// another move of the player) takes them farther.
constexpr float kHoldReach = 2;

// Compares the whole tag with the list; "lever" is left out because onTriggerEnter() treats it
// separately.
bool isFreeingItem(const SceneObject& o) {
    return std::find(kFreeingItems.begin(), kFreeingItems.end(), o.tag()) != kFreeingItems.end();
}
} // namespace

EnterBearTrap::EnterBearTrap() = default;
EnterBearTrap::~EnterBearTrap() = default;

void EnterBearTrap::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Trap", Trap);
    r.field("BearTrapAnim", BearTrapAnim);
    r.field("Joystic", Joystic);
    r.field("Player", Player);
    r.field("PlayerStucked", PlayerStucked);
    r.field("Blood", Blood);
    r.field("TrapCol", TrapCol);
    r.field("jOYSCRIPT", jOYSCRIPT);
    r.field("PlayerAnim", PlayerAnim);
    r.field("TrapPart1", TrapPart1);
    r.field("TrapPart2", TrapPart2);
    r.field("TrapPart3", TrapPart3);
    r.field("TrapRig", TrapRig);
    r.field("Handler", Handler);
    r.field("FillBar", FillBar);
    r.field("RemovedTrap", RemovedTrap);
    r.field("TrapSound", TrapSound);
    r.field("BearTrapCol", BearTrapCol);
    r.field("removeBar", removeBar);
    r.field("MuldraAI", MuldraAI);
    r.field("nosAI", nosAI);
    r.field("PressButton", PressButton);
    r.field("ItemLastSeen", ItemLastSeen);
    r.field("Settings", Settings);
    r.op("Stucked", &EnterBearTrap::Stucked);
    r.op("Unlock", &EnterBearTrap::Unlock);
    r.sequence("BearTrapStopBro", &EnterBearTrap::BearTrapStopBro);
    r.sequence("DestroyBearTrap", &EnterBearTrap::DestroyBearTrap);
}

void EnterBearTrap::update() {
    letGoOfAnAbsentPlayer();
    if (isFull(*FillBar))
        Unlock();
    advanceBar();
}

// The lever springs the trap like the other items; it also lets a held player go, or the
// player would stay held with nothing left to free them.
void EnterBearTrap::onTriggerEnter(SceneObject& other) {
    if (other.compareTag("Player"))
        Stucked();
    const bool freeing = isFreeingItem(other);
    const bool lever = other.compareTag("lever");
    if (freeing || lever)
        spring();
    // A hammer runs Unlock() whether or not anyone is held. A lever does so only while
    // PlayerStucked is true; otherwise it just springs the trap.
    if (freeing || (lever && PlayerStucked))
        Unlock();
}

void EnterBearTrap::Stucked() {
    Settings->setActive(false);
    TrapSound->play();
    Joystic->setActive(false);
    lureEnemies(*MuldraAI, *nosAI, *ItemLastSeen, BearTrapAnim->object().position());
    BearTrapAnim->play("Beartrap");
    PlayerStucked = true;
    Blood->setActive(true);
    jOYSCRIPT->Idle = true;
    PlayerAnim->play("Idleee");
    tagParts("beartrap");
    TrapRig->isKinematic = true;
    Handler->anchoredPosition = UiVec2(0, 0);
    startSequence("BearTrapStopBro");
    caughtAt_ = Player->object().position();
}

void EnterBearTrap::spring() {
    BearTrapAnim->play("Beartrap");
    TrapCol->setEnabled(false);
    TrapRig->isKinematic = true;
    TrapSound->play();
    tagParts("Untagged");
    // The jaws' object counts as a fourth part. A part without a box collider is skipped.
    for (SceneObject* part : {&*TrapPart1, &*TrapPart2, &*TrapPart3, &BearTrapAnim->object()})
        if (auto* box = part->get<BoxCollider>())
            box->setEnabled(false);
    startSequence("DestroyBearTrap");
}

void EnterBearTrap::Unlock() {
    if (freed_)
        return;
    Settings->setActive(true);
    Joystic->setActive(true);
    release();
    Player->canMove = true;
    RemovedTrap->play();
    PressButton = false;
    TrapSound->setEnabled(true);
}

// The hold ends and the spent trap goes, at the end of the frame.
void EnterBearTrap::release() {
    Blood->setActive(false);
    PlayerStucked = false;
    tagParts("Untagged");
    TrapCol->setEnabled(false);
    freed_ = true;
    scene().remove(object());
}

// A player put back in the bedroom by a lost day is no longer in the jaws: the hold ends there,
// and the morning gives the controls back itself.
void EnterBearTrap::letGoOfAnAbsentPlayer() {
    if (PlayerStucked && !freed_ && caughtAt_ &&
        glm::distance(Player->object().position(), *caughtAt_) > kHoldReach)
        release();
}

void EnterBearTrap::tagParts(const char* tag) {
    TrapPart1->setTag(tag);
    TrapPart2->setTag(tag);
    TrapPart3->setTag(tag);
    BearTrapAnim->object().setTag(tag);
}

Sequence EnterBearTrap::BearTrapStopBro() {
    // Leaves the snap clip and its sound one second to play before both are disabled.
    co_await wait(1);
    BearTrapAnim->setEnabled(false);
    BearTrapCol->setEnabled(false);
    TrapSound->setEnabled(false);
}

Sequence EnterBearTrap::DestroyBearTrap() {
    // The sprung trap stays visible for a minute before the whole Trap object goes.
    co_await wait(60);
    scene().remove(*Trap);
    TrapSound->setEnabled(true);
}

} // namespace nl
