/*
 * Carries the player from a lost day into the next morning or into the game over. newDay raises
 * the shared counter, and the block for the new value locks everything down, waits, respawns the
 * player and enemies, applies the stored enemy choice, waits again and hands over. The steps lean
 * on their order: morningWakeUp switches the enemies' objects off, and applyEnemySelection then
 * switches the chosen ones on. The opening camera move runs beside this sequence in StartCam, and
 * GameOver takes over the final shot.
 */
#include "game/flow/DaysManager.h"

#include "game/enemies/Grandpa.h"
#include "game/enemies/Muldra.h"
#include "game/enemies/NOS.h"
#include "game/enemies/WispethAI.h"
#include "game/enemies/WispethRaycast.h"
#include "game/flow/DayReset.h"
#include "game/flow/EnemySelection.h"
#include "game/flow/GameOver.h"
#include "game/flow/StartCam.h"
#include "game/flow/StartNewDay.h"
#include "game/menus/SettingsKeys.h"
#include "game/player/CameraFollow.h"
#include "game/player/CharacterControl.h"
#include "game/player/FixedTouchField.h"
#include "game/player/JoyStick.h"
#include "game/player/MobileInput.h"
#include "game/player/handObjectMoves.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/CharacterCapsule.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace nl {

DaysManager::DaysManager() = default;
DaysManager::~DaysManager() = default;

// Each string repeats the member's name exactly. newDay is registered as a sequence because it is
// started by that string, so renaming the method means keeping the string or changing its callers
// too.
void DaysManager::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Player", Player);
    r.field("PlayerT", PlayerT);
    r.field("PlayerRig", PlayerRig);
    r.field("Char", Char);
    r.field("Canvas", Canvas);
    r.field("Canvas2", Canvas2);
    r.field("DaysCounter", DaysCounter);
    r.field("Day1", Day1);
    r.field("Day2", Day2);
    r.field("Day3", Day3);
    r.field("Day4", Day4);
    r.field("Day5", Day5);
    r.field("GameOver", GameOver);
    r.field("Day2Text", Day2Text);
    r.field("Day3Text", Day3Text);
    r.field("Day4Text", Day4Text);
    r.field("Day5Text", Day5Text);
    r.field("PlayerStartPosition", PlayerStartPosition);
    r.field("PlayerCam", PlayerCam);
    r.field("Muldra", Muldra);
    r.field("Grandpa", Grandpa);
    r.field("NOS", NOS);
    r.field("Wispeth", Wispeth);
    r.field("Joystick", Joystick);
    r.field("MobileInputScript", MobileInputScript);
    r.field("PlayerAnim1", PlayerAnim1);
    r.field("PlayerAnim2", PlayerAnim2);
    r.field("TouchScreen", TouchScreen);
    r.field("FootSteps", FootSteps);
    r.field("JumpscareCam1", JumpscareCam1);
    r.field("JumpscareCam2", JumpscareCam2);
    r.field("JumpscareCam3", JumpscareCam3);
    r.field("JumpscareCam4", JumpscareCam4);
    r.field("Jumpscare1Rig", Jumpscare1Rig);
    r.field("Jumpscare2Rig", Jumpscare2Rig);
    r.field("Jumpscare3Rig", Jumpscare3Rig);
    r.field("Jumpscare4Rig", Jumpscare4Rig);
    r.field("JsTrans1", JsTrans1);
    r.field("JsTrans2", JsTrans2);
    r.field("JsTrans3", JsTrans3);
    r.field("JsTrans4", JsTrans4);
    r.field("MuldraAI", MuldraAI);
    r.field("GrandpaAI", GrandpaAI);
    r.field("WispethAIScript", WispethAIScript);
    r.field("NOSAI", NOSAI);
    r.field("StartCamera", StartCamera);
    r.field("BlackScreenObject", BlackScreenObject);
    r.field("StartCameraManager", StartCameraManager);
    r.field("MainCam", MainCam);
    r.field("JoystickOB", JoystickOB);
    r.field("Touch", Touch);
    r.field("Settings", Settings);
    r.field("CrouchStandController", CrouchStandController);
    r.field("Day4Blood", Day4Blood);
    r.field("MainCameraHolder", MainCameraHolder);
    r.field("MuldraGameoverPos", MuldraGameoverPos);
    r.field("GranpaGameoverPos", GranpaGameoverPos);
    r.field("NOSGameoverPos", NOSGameoverPos);
    r.field("WispethGameoverPos", WispethGameoverPos);
    r.field("GameOverCam", GameOverCam);
    r.field("GAMEOVERSCRIPT", GAMEOVERSCRIPT);
    r.field("Reset", Reset);
    r.field("MuldraRig", MuldraRig);
    r.field("GrandpaRig", GrandpaRig);
    r.field("NOSRig", NOSRig);
    r.field("WispethRig", WispethRig);
    r.field("Enemies", Enemies);
    r.field("GameOverEnemies", GameOverEnemies);
    r.field("WispethBlood", WispethBlood);
    r.field("Shake", Shake);
    r.field("WispethSound", WispethSound);
    r.field("WispethCam", WispethCam);
    r.field("CamCol", CamCol);
    r.field("CamRig", CamRig);
    r.field("RespawnPointMuldra", RespawnPointMuldra);
    r.field("RespawnPointGrandpa", RespawnPointGrandpa);
    r.field("RespawnPointNOS", RespawnPointNOS);
    r.field("RayWispeth", RayWispeth);
    r.field("HideButton", HideButton);
    r.field("UnhideButton", UnhideButton);
    r.field("HideButton1", HideButton1);
    r.field("UnhideButton1", UnhideButton1);
    r.field("HideButton2", HideButton2);
    r.field("UnhideButton2", UnhideButton2);
    r.field("Posss", Posss);
    r.field("FloorBlood", FloorBlood);
    r.field("HandItems", HandItems);
    r.field("HideCam1", HideCam1);
    r.field("HideCam2", HideCam2);
    r.field("StartButton", StartButton);
    r.field("Cam", Cam);
    r.field("WispethAIn", WispethAIn);
    r.field("WispethRespawn", WispethRespawn);
    r.field("Dayschecker", Dayschecker);
    r.field("Box", Box);
    r.sequence("newDay", &DaysManager::newDay);
}

// Only the five day flags are set here. The GameOver flag and the counter stay as they were, so
// Day1 is true even if the counter holds a later day.
void DaysManager::start() {
    Day1 = true;
    Day2 = false;
    Day3 = false;
    Day4 = false;
    Day5 = false;
}

// Each block tests the counter when it is reached, so a catch during a transition (which raises
// the counter again) makes this run go on with the newer day's block as well.
Sequence DaysManager::newDay() {
    FootSteps->setActive(false);
    // Raised before the first wait, so code that reads the counter during the ten-second lock-down
    // already sees the new day. With 1 stored, the value is 2 here and the day 2 block runs.
    DaysCounter += 1.0f;
    Canvas2->setActive(true);
    for (int day = 2; day <= 5; ++day) {
        // The exact float comparison works because the counter moves in whole steps, which a float
        // holds exactly at this size. A fractional start value such as 1.5 would match no block.
        if (DaysCounter != static_cast<float>(day))
            continue;
        morningLockDown(day);
        co_await wait(10);
        morningRespawn(day);
        morningWakeUp();
        morningRelease();
        // Days 2 and 3 keep the blood hidden. For days 4 and 5 it is shown in morningHandOver,
        // three seconds further on.
        if (day == 2 || day == 3)
            Day4Blood->setActive(false);
        // Must follow morningWakeUp, which switches all four enemies off; run earlier, the choice
        // would be undone.
        applyEnemySelection();
        co_await wait(3);
        morningHandOver(day);
    }
    // Losing day 5 raises the counter from 5 to 6, so the loop matches nothing and only this block
    // runs. A counter past 6 matches no block at all.
    if (DaysCounter == 6.0f) {
        gameOverLockDown();
        co_await wait(10);
        gameOverScene();
        co_await wait(3);
        HideCam1->setActive(false);
        HideCam2->setActive(false);
    }
}

// Exactly one flag is true afterwards for any day from 1 to 6. The value 6 stands for the game
// over: it clears all five day flags and sets GameOver.
void DaysManager::setDayFlags(int day) {
    Day1 = day == 1;
    Day2 = day == 2;
    Day3 = day == 3;
    Day4 = day == 4;
    Day5 = day == 5;
    GameOver = day == 6;
}

// Switches the on-screen control objects, not the Joystick and MobileInputScript behaviours, which
// are enabled separately. Each call in this class passes false; StartCam::giveControlBack switches
// its own set of controls on at the end of the opening.
void DaysManager::setControlsActive(bool on) {
    JoystickOB->setActive(on);
    Touch->setActive(on);
    Settings->setActive(on);
    CrouchStandController->setActive(on);
}

void DaysManager::setHideButtonsActive(bool on) {
    HideButton->setActive(on);
    UnhideButton->setActive(on);
    HideButton1->setActive(on);
    UnhideButton1->setActive(on);
    HideButton2->setActive(on);
    UnhideButton2->setActive(on);
}

// Acts on the four enemy scripts and leaves their scene objects active or inactive as they are;
// setEnemiesActive does the objects.
void DaysManager::setEnemyBehavioursEnabled(bool on) {
    MuldraAI->setEnabled(on);
    GrandpaAI->setEnabled(on);
    NOSAI->setEnabled(on);
    WispethAIScript->setEnabled(on);
}

// First step of a morning, run before the ten-second wait. It takes input, hiding and enemy
// scripts away together, so neither the player nor the enemies' scripts act while the wait runs.
void DaysManager::morningLockDown(int day) {
    Cam->setActive(false);
    StartButton->setActive(false);
    if (day == 2 || day == 3)
        Day4Blood->setActive(false);
    HandItems->setEnabled(false);
    setHideButtonsActive(false);
    MainCam->setActive(false);
    // Code that looks for the "Player" tag no longer finds the player until morningRelease
    // restores it.
    PlayerT->setTag("Untagged");
    setEnemyBehavioursEnabled(false);
    // Cleared before the ray script is switched off, so that an old detection does not survive
    // into the new morning.
    RayWispeth->detected = false;
    RayWispeth->setEnabled(false);
    Joystick->setEnabled(false);
    MobileInputScript->setEnabled(false);
    setDayFlags(day);
    PlayerAnim1->setEnabled(false);
    PlayerAnim2->setEnabled(false);
    setControlsActive(false);
}

// Puts the player, the enemies and the house back in place after the wait. Valid only for days 2
// to 5, because the day picks an entry of a four-element title array.
void DaysManager::morningRespawn(int day) {
    PlayerT->setRotation(PlayerStartPosition->rotation());
    PlayerT->setPosition(PlayerStartPosition->position());
    FloorBlood->setActive(true);
    Posss->setEnabled(true);
    Muldra->setPosition(RespawnPointMuldra->position());
    Grandpa->setPosition(RespawnPointGrandpa->position());
    NOS->setPosition(RespawnPointNOS->position());
    Wispeth->setPosition(WispethRespawn->position());
    setControlsActive(false);
    // Closes the house at once and starts a second pass two seconds later, which falls inside the
    // three-second wait before morningHandOver.
    Reset->ResetAll();
    returnJumpscareCams();
    PlayerAnim1->setEnabled(true);
    PlayerAnim2->setEnabled(true);
    // Index is day minus 2: day 2 takes entry 0, Day2Text, and day 5 takes entry 3, Day5Text. Day
    // 1 has no entry, as its title is shown by StartCam::start.
    const Ref<SceneObject>* titles[] = {&Day2Text, &Day3Text, &Day4Text, &Day5Text};
    (*titles[day - 2])->setActive(true);
}

// The bodies become kinematic before the cameras are moved, so that gravity and forces do not pull
// the cameras away from the places they are given.
void DaysManager::returnJumpscareCams() {
    Jumpscare1Rig->isKinematic = true;
    Jumpscare2Rig->isKinematic = true;
    Jumpscare3Rig->isKinematic = true;
    Jumpscare4Rig->isKinematic = true;
    placeAt(JumpscareCam1, JsTrans1);
    placeAt(JumpscareCam2, JsTrans2);
    placeAt(JumpscareCam3, JsTrans3);
    placeAt(JumpscareCam4, JsTrans4);
}

// Copies the rotation and position once; the object does not follow the placement afterwards.
void DaysManager::placeAt(const Ref<SceneObject>& object, const Ref<SceneObject>& placement) {
    object->setRotation(placement->rotation());
    object->setPosition(placement->position());
}

void DaysManager::setEnemiesActive(bool on) {
    Muldra->setActive(on);
    Grandpa->setActive(on);
    NOS->setActive(on);
    Wispeth->setActive(on);
}

// Brings the player back and starts the opening shot. The enemies' objects go off here so that
// applyEnemySelection starts from a state where all four are off.
void DaysManager::morningWakeUp() {
    Char->setEnabled(true);
    PlayerT->setActive(true);
    PlayerT->setRotation(MainCameraHolder->rotation());
    PlayerT->setPosition(PlayerStartPosition->position());
    PlayerCam->object().setActive(true);
    Canvas2->setActive(false);
    Player->setEnabled(true);
    setEnemiesActive(false);
    // Returns game time to normal speed, whatever scale the lost day ended with.
    scene().time().timeScale = 1;
    PlayerRig->isKinematic = true;
    JumpscareCam1->setActive(false);
    JumpscareCam2->setActive(false);
    JumpscareCam3->setActive(false);
    JumpscareCam4->setActive(false);
    Joystick->setEnabled(true);
    MobileInputScript->setEnabled(true);
    TouchScreen->setEnabled(true);
    Player->Stand();
    Player->Handler->anchoredPosition = UiVec2{0, 0};
    StartCamera->setActive(true);
    BlackScreenObject->setActive(true);
    // CameraNew rather than Camera, so this is the later-morning form of the opening. It returns
    // control 8.6 seconds from here, about 18.6 seconds after newDay began.
    StartCameraManager->startSequence("CameraNew");
    MainCam->setActive(false);
    Joystick->Idle = true;
    // Replaces the MainCameraHolder rotation given above, so the player leaves this method facing
    // the way the start point does.
    PlayerT->setRotation(PlayerStartPosition->rotation());
}

// Undoes the lock-down of the enemy scripts and the player's tag, and clears what the ghost's
// attack may have left: health, sound, camera, shake and blood.
void DaysManager::morningRelease() {
    MuldraAI->setEnabled(true);
    GrandpaAI->setEnabled(true);
    NOSAI->setEnabled(true);
    RayWispeth->setEnabled(true);
    WispethAIScript->setEnabled(true);
    PlayerT->setTag("Player");
    CamRig->isKinematic = true;
    CamCol->setEnabled(false);
    WispethCam->setEnabled(false);
    WispethAIScript->playerHealth = 100;
    WispethSound->setVolume(0);
    Shake->play("Idle");
    // Clearing the flag as well as playing Idle keeps a leftover true value from leading the
    // animator back into the shake.
    Shake->setBool("Shake", false);
    WispethBlood->object().setActive(false);
}

// The order decides the result, because the Practice check comes last and overrides the stored
// choices. With selector 0 and NOS chosen, Practice still leaves Muldra, Grandpa and NOS off; the
// ghost is not affected by it.
void DaysManager::applyEnemySelection() {
    const SettingsStore& store = settings();
    applyMuldraSelector(keys::MuldraSelector.read(store), Muldra, Grandpa);
    applyNosAndGhostSelection(store);
    if (keys::Difficulty.read(store) == static_cast<int>(DifficultyLevel::Practice)) {
        Grandpa->setActive(false);
        Muldra->setActive(false);
        NOS->setActive(false);
    }
}

// Both settings know 0 and 1. Another value changes nothing, which on a new morning means the
// enemy stays off, since morningWakeUp switched it off.
void DaysManager::applyNosAndGhostSelection(const SettingsStore& store) {
    const int nos = keys::Nos.read(store);
    if (nos == 1)
        NOS->setActive(true);
    else if (nos == 0)
        NOS->setActive(false);
    const int wispeth = keys::Wispeth.read(store);
    if (wispeth == 1) {
        Wispeth->setActive(true);
    } else if (wispeth == 0) {
        // The ghost stays in the scene but cannot walk; the scene setup switches it off again.
        Wispeth->setActive(true);
        WispethAIn->setEnabled(false);
        WispethAIn->speed = 0;
    }
}

// Runs three seconds after the respawn, while the opening started in morningWakeUp is still
// playing.
void DaysManager::morningHandOver(int day) {
    Dayschecker->startSequence("CheckDays");
    HideCam1->setActive(false);
    HideCam2->setActive(false);
    if (day == 4 || day == 5)
        Day4Blood->setActive(true);
    Player->lookXLimit = 75;
}

// Unlike a morning's lock-down, this one also switches the player's object and Canvas off and
// makes the enemies' bodies kinematic, because no respawn follows.
void DaysManager::gameOverLockDown() {
    Cam->setActive(false);
    StartButton->setActive(false);
    setHideButtonsActive(false);
    Canvas->setActive(false);
    PlayerT->setTag("Untagged");
    MuldraRig->isKinematic = true;
    GrandpaRig->isKinematic = true;
    NOSRig->isKinematic = true;
    WispethRig->isKinematic = true;
    PlayerT->setActive(false);
    Joystick->setEnabled(false);
    MobileInputScript->setEnabled(false);
    setEnemyBehavioursEnabled(false);
    setDayFlags(6);
    PlayerAnim1->setEnabled(false);
    PlayerAnim2->setEnabled(false);
    setControlsActive(false);
    // The scripts are already disabled, so the flags are cleared by hand for other code that reads
    // them.
    GrandpaAI->chasing = false;
    MuldraAI->chasing = false;
    NOSAI->chasing = false;
}

// Swaps the live enemies for the game-over set. The four enemies are switched off before being
// placed, and their parent-level switches, Enemies off and GameOverEnemies on, come at the end.
void DaysManager::gameOverScene() {
    Box->setEnabled(true);
    Grandpa->setActive(false);
    Muldra->setActive(false);
    NOS->setActive(false);
    Wispeth->setActive(false);
    setControlsActive(false);
    placeAt(Muldra, MuldraGameoverPos);
    placeAt(Grandpa, GranpaGameoverPos);
    placeAt(NOS, NOSGameoverPos);
    placeAt(Wispeth, WispethGameoverPos);
    GameOverCam->setActive(true);
    // Starts a 13-second wait of its own, so the final jumpscare comes about 23 seconds after
    // newDay began.
    GAMEOVERSCRIPT->GameoverVoid();
    Canvas2->setActive(false);
    Day4Blood->setActive(false);
    Player->setEnabled(false);
    Enemies->setActive(false);
    GameOverEnemies->setActive(true);
    Canvas->setActive(false);
}

} // namespace nl
