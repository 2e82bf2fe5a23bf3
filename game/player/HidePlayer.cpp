/*
 * Swaps the walking rig for a hiding rig and back, keeping the enemies' flags, the stick and the
 * player's controller in step. The trigger volume only shows or hides the button; the swap itself
 * happens in Hide and UnHide, which are registered as operations by name. UnHide reverses Hide's
 * steps except for the shoot buttons.
 */
#include "game/player/HidePlayer.h"

#include "game/enemies/Grandpa.h"
#include "game/enemies/Muldra.h"
#include "game/enemies/NOS.h"
#include "game/player/CharacterControl.h"
#include "game/player/JoyStick.h"
#include "game/player/handObjectMoves.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace nl {

HidePlayer::HidePlayer() = default;
HidePlayer::~HidePlayer() = default;

void HidePlayer::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("hideButton", hideButton);
    r.field("stopHideButton", stopHideButton);
    r.field("normalPlayer", normalPlayer);
    r.field("hidingPlayer", hidingPlayer);
    r.field("MuldraScript", MuldraScript);
    r.field("GrandpaScript", GrandpaScript);
    r.field("hiding", hiding);
    r.field("Joystick", Joystick);
    r.field("DropButton", DropButton);
    r.field("HandItems", HandItems);
    r.field("JoystickScript", JoystickScript);
    r.field("CSC", CSC);
    r.field("NosAI", NosAI);
    r.field("PlayerAcript", PlayerAcript);
    r.field("Handler", Handler);
    r.field("ShootButtons", ShootButtons);
    r.field("Handhold", Handhold);
    r.op("Hide", &HidePlayer::Hide);
    r.op("UnHide", &HidePlayer::UnHide);
}

void HidePlayer::start() {
    // Overrides whatever value the scene data gave the field.
    hiding = false;
}

void HidePlayer::onTriggerEnter(SceneObject& other) {
    if (other.compareTag("Player"))
        hideButton->setActive(true);
}

void HidePlayer::onTriggerExit(SceneObject& other) {
    if (other.compareTag("Player"))
        hideButton->setActive(false);
}

// Enemies first, then the controls, then the rigs: a missing reference ends the hide at that
// step and leaves the later ones undone.
void HidePlayer::Hide() {
    setHidingCheck(true);

    CSC->setActive(false);
    // Normally the stick's pointer-up sets this. Here the stick may vanish under a held finger, so
    // the flag is set by hand.
    JoystickScript->Idle = true;
    Joystick->setActive(false);
    HandItems->setActive(false);
    DropButton->setActive(false);
    hideButton->setActive(false);
    hidingPlayer->setActive(true);

    stopHideButton->setActive(true);
    hiding = true;
    normalPlayer->setActive(false);

    PlayerAcript->canMove = false;
    // Dragging leaves the handle where the finger was, so without this it could reappear off
    // centre.
    recentreHandle();

    ShootButtons->setActive(false);
    Handhold->setEnabled(false);
}

// The shoot buttons stay hidden: they come back with the next shotgun pick-up.
void HidePlayer::UnHide() {
    // The button comes back only through the next trigger entry, not by leaving the hiding view.
    hideButton->setActive(false);

    // From here on, states are written outright rather than toggled, so a call while nobody hides
    // here still ends in the walking state.
    setHidingCheck(false);

    recentreHandle();
    PlayerAcript->canMove = true;

    CSC->setActive(true);
    JoystickScript->Idle = true;
    Joystick->setActive(true);
    HandItems->setActive(true);
    DropButton->setActive(true);

    stopHideButton->setActive(false);
    normalPlayer->setActive(true);
    hidingPlayer->setActive(false);
    hiding = false;
    Handhold->setEnabled(true);
}

// Each enemy holds one plain flag with no record of which hiding place wrote it, so the last write
// wins.
void HidePlayer::setHidingCheck(bool value) {
    MuldraScript->HidingCheck = value;
    GrandpaScript->HidingCheck = value;
    NosAI->HidingCheck = value;
}

void HidePlayer::recentreHandle() {
    Handler->anchoredPosition = UiVec2(0, 0);
}

} // namespace nl
