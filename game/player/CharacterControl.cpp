/*
 * Moves and turns the first-person player once per frame and switches the game screen between play
 * and pause. start fetches the capsule that update needs; update then passes the stick and drag
 * input to FirstPersonMotion, which changes the velocity and pitch kept here. Button operations
 * change the speeds and posture between frames. canMove, isPaused and the stick's Idle flag link
 * the parts: Stop sets them for a pause, update repeats Stop while it lasts, and Visible lifts it
 * and then takes back what the player's surroundings forbid.
 */
#include "game/player/CharacterControl.h"

#include "game/flow/DaysManager.h"
#include "game/items/AddforceItems.h"
#include "game/items/Interact.h"
#include "game/menus/SettingsKeys.h"
#include "game/player/CrouchBlock.h"
#include "game/player/FirstPersonMotion.h"
#include "game/player/FixedTouchField.h"
#include "game/player/HidePlayer.h"
#include "game/player/JoyStick.h"
#include "game/player/MobileInput.h"
#include "game/puzzles/EnterBearTrap.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CharacterCapsule.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiRect.h"

namespace nl {

CharacterControl::CharacterControl() {
    // This reference is not among the registered fields below, so it is given its name here.
    characterController.setFieldName("characterController");
}

CharacterControl::~CharacterControl() = default;

void CharacterControl::reflect(Reflector& r) {
    Behaviour::reflect(r);
    reflectMotion(r);
    reflectScreen(r);
    reflectSurroundings(r);
    reflectOperations(r);
}

// The three speeds, the velocity and the pitch are not registered: they are working state that
// begins at the header's values.
void CharacterControl::reflectMotion(Reflector& r) {
    r.field("gravity", gravity);
    r.field("playerCamera", playerCamera);
    r.field("lookSpeed", lookSpeed);
    r.field("lookXLimit", lookXLimit);
    r.field("PlayerGone", PlayerGone);
    r.field("PlayerAnim", PlayerAnim);
    r.field("RunAxis", RunAxis);
    r.field("LookAxis", LookAxis);
    r.field("canMove", canMove);
    r.field("walk_Btn", walk_Btn);
    r.field("crouch_Button", crouch_Button);
    r.field("stand_Button", stand_Button);
    r.field("Pickup", Pickup);
}

void CharacterControl::reflectScreen(Reflector& r) {
    r.field("pauseMenuScreen", pauseMenuScreen);
    r.field("isPaused", isPaused);
    r.field("Footsteps", Footsteps);
    r.field("Joystick", Joystick);
    r.field("TouchScreen", TouchScreen);
    r.field("MobileScript", MobileScript);
    r.field("TouchScript", TouchScript);
    r.field("SettingsButton", SettingsButton);
    r.field("CrouchStandController", CrouchStandController);
    r.field("Handler", Handler);
    r.field("DaysScript", DaysScript);
    r.field("JoystickScript", JoystickScript);
    r.field("PlayerC", PlayerC);
}

void CharacterControl::reflectSurroundings(Reflector& r) {
    r.field("HandButtons", HandButtons);
    r.field("Rings", Rings);
    r.field("NeedTexts", NeedTexts);
    r.field("DropButtons", DropButtons);
    r.field("DoorsButtons", DoorsButtons);
    r.field("Hide", Hide);
    r.field("Hide2", Hide2);
    r.field("Hide3", Hide3);
    r.field("Traps", Traps);
    r.field("CrouchBlocker", CrouchBlocker);
    r.field("CrouchBlocker2", CrouchBlocker2);
    r.field("CrouchBlocker3", CrouchBlocker3);
    r.field("CrouchBlocker4", CrouchBlocker4);
    r.field("CrouchBlocker5", CrouchBlocker5);
    r.field("CrouchBlocker6", CrouchBlocker6);
    r.field("CrouchBlocker7", CrouchBlocker7);
    r.field("Crouching", Crouching);
    r.field("Standing", Standing);
    r.field("StartingGame", StartingGame);
    r.field("Addforce1", Addforce1);
    r.field("Addforce2", Addforce2);
    r.field("Addforce3", Addforce3);
    r.field("Addforce4", Addforce4);
    r.field("Addforce5", Addforce5);
    r.field("Addforce6", Addforce6);
    r.field("Addforce7", Addforce7);
    r.field("Addforce8", Addforce8);
    r.field("Addforce9", Addforce9);
    r.field("Addforce10", Addforce10);
}

// The strings are the names these operations are known by, so renaming a method does not rename
// its operation. FallDamage can suspend and is therefore registered as a sequence.
void CharacterControl::reflectOperations(Reflector& r) {
    r.op("Run", &CharacterControl::Run);
    r.op("Walk", &CharacterControl::Walk);
    r.op("Crouch", &CharacterControl::Crouch);
    r.op("Stand", &CharacterControl::Stand);
    r.op("Sensitivity", &CharacterControl::Sensitivity);
    r.op("Stop", &CharacterControl::Stop);
    r.op("Visible", &CharacterControl::Visible);
    r.op("DropAll", &CharacterControl::DropAll);
    r.op("DeadPlayer", &CharacterControl::DeadPlayer);
    r.sequence("FallDamage", &CharacterControl::FallDamage);
}

void CharacterControl::start() {
    // Replaces whatever the registered field held, so a different limit has to be set after start.
    lookXLimit = 75;
    characterController.set(object().get<CharacterCapsule>());
    // The look speed chosen on the setup screen counts from the first morning, not only once
    // the game comes back from a pause.
    if (keys::sens.written(settings()))
        lookSpeed = keys::sens.read(settings());
}

void CharacterControl::update() {
    // walkingSpeed is still what the last frame or a button left, because the idle check comes at
    // the end of update. A stick that goes idle therefore changes the speed of the next move.
    const float speed = FirstPersonMotion::chooseSpeed(scene(), walkingSpeed, runningSpeed);
    // A stick pushed fully forward, (0, 1), at speed 4 gives (0, 4), or 4 units per second ahead.
    // Without canMove the amount is zero, but move is still called so that gravity keeps acting.
    const Vec2 amount = canMove ? Vec2(RunAxis) * speed : Vec2(0);
    FirstPersonMotion::move(object(), characterController, moveDirection, amount, gravity,
                            time().deltaTime);
    // Looking comes after the move, so a turn steers from the next frame on. At lookSpeed 2 a drag
    // of (10, -5) turns the body 20 degrees and adds 10 to the pitch, within the limit.
    if (canMove)
        FirstPersonMotion::look(object(), playerCamera, rotationX, LookAxis, lookSpeed, lookXLimit);
    // Anything another behaviour re-showed during the pause is hidden again.
    if (isPaused)
        Stop();
    // Only walkingSpeed drops to 0 here; normalSpeed keeps the posture's speed. A crouching player
    // goes from 2 to 0 when the stick idles and back to 2 when it is held again.
    if (JoystickScript->Idle) {
        walkingSpeed = 0;
        PlayerAnim->play("Idleee");
    } else {
        walkingSpeed = normalSpeed;
    }
}

void CharacterControl::Run() {
    // Both speeds are set: walkingSpeed serves the next move, and normalSpeed is what update
    // copies back after it. Setting walkingSpeed alone would last one move at most.
    walkingSpeed = 4;
    normalSpeed = 4;
    walk_Btn->setActive(true);
}

// Walking and running share one speed.
void CharacterControl::Walk() {
    Run();
}

// Half the standing speed, set in both variables so that update does not undo it. The buttons swap
// so that only the opposite posture is offered.
void CharacterControl::Crouch() {
    normalSpeed = 2;
    walkingSpeed = 2;
    stand_Button->setActive(true);
    crouch_Button->setActive(false);
    PlayerC->play("Crouch");
    Crouching = true;
    Standing = false;
}

// Undoes Crouch step by step. Crouching and Standing both begin false in the header, so until one
// of these two has run neither flag tells the posture.
void CharacterControl::Stand() {
    normalSpeed = 4;
    walkingSpeed = 4;
    stand_Button->setActive(false);
    crouch_Button->setActive(true);
    PlayerC->play("Stand");
    Crouching = false;
    Standing = true;
}

void CharacterControl::Sensitivity(float newSpeed) {
    // The result is 0 only when StartingGame is false and the game is paused. In a pause with
    // StartingGame still true the new speed is taken, but the next update calls Stop, which sets
    // it to 0 again.
    lookSpeed = !StartingGame && isPaused ? 0 : newSpeed;
}

// Runs again on every paused update, so each step must set a fixed state and never toggle or
// count. Nothing is saved for the resume, which uses fixed values and the settings store.
void CharacterControl::Stop() {
    scene().time().timeScale = 0;
    pauseMenuScreen->setActive(true);
    lookSpeed = 0;
    isPaused = true;
    Joystick->setActive(false);
    MobileScript->setEnabled(false);
    TouchScript->setEnabled(false);
    SettingsButton->setActive(false);
    TouchScreen->setActive(false);
    CrouchStandController->setActive(false);
    Footsteps->setActive(false);
    canMove = false;
    hideItemButtons();
    // Makes the idle branch of update hold walkingSpeed at 0 as well.
    JoystickScript->Idle = true;
    PlayerAnim->play("Idleee");
}

// resumeControls shows these same five groups again, so a group added here must be added there
// too.
void CharacterControl::hideItemButtons() {
    Rings->setActive(false);
    NeedTexts->setActive(false);
    HandButtons->setActive(false);
    DropButtons->setActive(false);
    DoorsButtons->setActive(false);
}

// Each part of the resume stands alone: a missing reference (a freed trap is removed) skips
// the part that needs it, and the place rules after it still apply.
void CharacterControl::Visible() {
    // The controls must come back first, because resumeRules hides some of them again. In the
    // other order a hidden or trapped player would get the stick back.
    step("Visible", [this] { resumeControls(); });
    resumeRules();
}

void CharacterControl::resumeControls() {
    Joystick->setActive(true);
    scene().time().timeScale = 1;
    pauseMenuScreen->setActive(false);
    // Must be cleared for the resume to last: while it is true, the next update calls Stop and
    // pauses again.
    isPaused = false;
    MobileScript->setEnabled(true);
    TouchScript->setEnabled(true);
    SettingsButton->setActive(true);
    TouchScreen->setActive(true);
    // Puts the stick's handle back in the middle, to match the Idle flag set below.
    Handler->anchoredPosition = Vec2(0);
    lookSpeed = keys::sens.read(settings());
    canMove = true;
    Rings->setActive(true);
    NeedTexts->setActive(true);
    HandButtons->setActive(true);
    DropButtons->setActive(true);
    DoorsButtons->setActive(true);
    JoystickScript->Idle = true;
    PlayerAnim->play("Idleee");
    CrouchStandController->setActive(true);
}

// Hidden, trapped or in a crawl space, the player gets back only what that place allows.
void CharacterControl::resumeRules() {
    // Each place is its own step, so a reference missing for one does not keep the others from
    // being checked.
    for (const Ref<HidePlayer>* place : {&Hide, &Hide2, &Hide3})
        step("Visible", [&] {
            if ((*place)->hiding) {
                Joystick->setActive(false);
                CrouchStandController->setActive(false);
            }
        });
    step("Visible", [this] {
        // The trap also clears canMove, which stops looking as well as walking. It turns the
        // posture buttons back on even if a hiding place has just hidden them.
        if (Traps->PlayerStucked) {
            Joystick->setActive(false);
            canMove = false;
            CrouchStandController->setActive(true);
        }
    });
    // Checked last, so a crawl space has the final say: a player both trapped and in one ends with
    // the posture buttons hidden.
    for (const Ref<CrouchBlock>* hole :
         {&CrouchBlocker, &CrouchBlocker2, &CrouchBlocker3, &CrouchBlocker4, &CrouchBlocker5,
          &CrouchBlocker6, &CrouchBlocker7})
        step("Visible", [&] {
            if ((*hole)->Inhole)
                CrouchStandController->setActive(false);
        });
}

// All ten are disabled before the first drop, so whatever is let go below finds them already off.
void CharacterControl::DropAll() {
    for (const Ref<AddforceItems>* item :
         {&Addforce1, &Addforce2, &Addforce3, &Addforce4, &Addforce5, &Addforce6, &Addforce7,
          &Addforce8, &Addforce9, &Addforce10})
        (*item)->setEnabled(false);
    Interact& hand = *Pickup;
    // The flags are tested one by one, not as alternatives: several set flags give several drops,
    // and an empty hand calls nothing. A new item needs its own test here.
    if (hand.HasShootgun)
        hand.DropshooootGun();
    if (hand.HasSecretKey)
        hand.DropSecretKey();
    if (hand.HasBattery)
        hand.DropBattery();
    if (hand.HasChainCutter)
        hand.DropChainCutter();
    if (hand.HasOldKey)
        hand.DropOldKey();
    if (hand.HasTeddy)
        hand.Dropteddy();
    if (hand.HasHammer)
        hand.DroppHammmmmerrr();
    if (hand.HasLever)
        hand.DropppLever();
    if (hand.HasScrew)
        hand.DropScrewdriver();
    if (hand.HasPadlock)
        hand.DropPadlock();
}

void CharacterControl::DeadPlayer() {
    DropAll();
    // Started by name once the drops have returned, so the string must match the name the sequence
    // is registered under.
    DaysScript->startSequence("newDay");
}

// Runs up to the wait, hands control back for 4 seconds and then finishes. Gravity still acts
// meanwhile, since canMove stops only walking and looking.
Sequence CharacterControl::FallDamage() {
    canMove = false;
    co_await wait(4);
    // None of these controls is hidden by this sequence; showing them here restores them for a
    // caller that hid them before starting it.
    Joystick->setActive(true);
    SettingsButton->setActive(true);
    CrouchStandController->setActive(true);
    TouchScreen->setActive(true);
    canMove = true;
    Handler->anchoredPosition = Vec2(0);
    JoystickScript->Idle = true;
}

} // namespace nl
