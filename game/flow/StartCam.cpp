/*
 * Plays the opening of a day: black screen and title, a camera move, then control for the player
 * and finally the enemies' release. start picks the title and runs Camera when the scene begins,
 * while DaysManager starts CameraNew by name on later mornings and shows the title itself. Both
 * lead into opening, whose waits set the order in which things come back.
 */
#include "game/flow/StartCam.h"

#include "game/enemies/Grandpa.h"
#include "game/enemies/Muldra.h"
#include "game/enemies/NOS.h"
#include "game/flow/DaysManager.h"
#include "game/items/AddforceItems.h"
#include "game/menus/SettingsKeys.h"
#include "game/player/CameraFollow.h"
#include "game/player/CharacterControl.h"
#include "game/player/FixedTouchField.h"
#include "game/player/HidePlayer.h"
#include "game/player/handObjectMoves.h"
#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavAgent.h"

namespace nl {

StartCam::StartCam() = default;
StartCam::~StartCam() = default;

void StartCam::start() {
    // DaysManager::start does not change the counter, so the result does not depend on which of
    // the two starts runs first.
    const float day = Days->DaysCounter;
    const Ref<SceneObject>* titles[] = {&Day1Text, &Day2Text, &Day3Text, &Day4Text, &Day5Text};
    for (int n = 1; n <= 5; ++n) {
        // Entry n - 1 belongs to day n, so a counter of 1 shows Day1Text. Outside 1 to 5 nothing
        // matches and no opening starts.
        if (day != static_cast<float>(n))
            continue;
        if (n > 1) {
            PlayerScript->lookXLimit = 0;
            PlayerScript->canMove = false;
        }
        PlayerScript->canMove = false;
        (*titles[n - 1])->setActive(true);
        startSequence("Camera");
        setControlsActive(false);
        Panel->setActive(false);
        MainCam->setActive(false);
        PlayerScript->lookXLimit = 0;
    }
}

// Two wrappers without arguments give the shared sequence two names to be started by; only the
// flag differs.
Sequence StartCam::Camera() { return opening(true); }

Sequence StartCam::CameraNew() { return opening(false); }

// Black and title at once, the camera move from 4.1 s, control back at 8.6 s, enemies released
// at 8.8 s.
Sequence StartCam::opening(bool firstDay) {
    Drops->setActive(true);
    BlackScreenUnderbed->setActive(false);
    PlayerScript->canMove = false;
    setControlsActive(false);
    BlackScreenAnim->play("black");
    BlackScreen->setActive(true);
    StartCamera->setActive(true);
    co_await wait(4.1f);
    PlayerScript->canMove = false;
    // The one difference between the two forms: the first day switches the controls off again at
    // 4.1 seconds, in case something turned them on during the black screen.
    if (firstDay)
        setControlsActive(false);
    CameraAnim->play("StartAnimation");
    co_await wait(4.5f);
    giveControlBack();
    co_await wait(0.2f);
    releaseEnemies();
}

void StartCam::setControlsActive(bool on) {
    Joystick->setActive(on);
    SettingsButton->setActive(on);
    Crosshair->setActive(on);
    CrouchStandController->setActive(on);
}

void StartCam::giveControlBack() {
    // The hiding flags drop here, 0.2 seconds before releaseEnemies calls UnHide on the same three
    // scripts.
    HideScript1->hiding = false;
    HideScript2->hiding = false;
    HideScript3Car->hiding = false;
    // Drops a touch left over from before the opening, so it does not turn the view once control
    // returns.
    TouchSceeen->Pressed = false;
    PlayerScript->canMove = true;
    StartCamera->setActive(false);
    setControlsActive(true);
    Panel->setActive(true);
    MainCam->setActive(true);
    BlackScreen->setActive(false);
    HandItems->setEnabled(true);
    HandItems->object().setActive(true);
    // The look limit stays 0 until releaseEnemies, which sets 75 only when the stored ghost choice
    // is 0.
    PlayerScript->lookXLimit = 0;
}

// With the ghost in play the ghost sets the look limit itself.
void StartCam::releaseEnemies() {
    if (keys::Wispeth.read(settings()) == 0)
        PlayerScript->lookXLimit = 75;
    for (const Ref<AddforceItems>* item : {&Addforce1, &Addforce2, &Addforce3, &Addforce4, &Addforce5,
                                           &Addforce6, &Addforce7, &Addforce8, &Addforce9, &Addforce10})
        (*item)->setEnabled(true);
    FollowPlayerPos->setEnabled(true);
    NOSAaI->setEnabled(true);
    GAI->setEnabled(true);
    GRAI->setEnabled(true);
    // Cleared so that no enemy goes on with a hiding check from before the opening.
    NOSAI->HidingCheck = false;
    GrandpaAI->HidingCheck = false;
    MuldraAI->HidingCheck = false;
    MuldraAI->walking = true;
    HideScript1->UnHide();
    HideScript2->UnHide();
    HideScript3Car->UnHide();
}

void StartCam::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("StartCamera", StartCamera);
    r.field("Day1Text", Day1Text);
    r.field("Day2Text", Day2Text);
    r.field("Day3Text", Day3Text);
    r.field("Day4Text", Day4Text);
    r.field("Day5Text", Day5Text);
    r.field("CameraAnim", CameraAnim);
    r.field("Joystick", Joystick);
    r.field("SettingsButton", SettingsButton);
    r.field("CrouchStandController", CrouchStandController);
    r.field("Crosshair", Crosshair);
    r.field("Panel", Panel);
    r.field("MainCam", MainCam);
    r.field("Days", Days);
    r.field("BlackScreen", BlackScreen);
    r.field("BlackScreenAnim", BlackScreenAnim);
    r.field("HandItems", HandItems);
    r.field("Player", Player);
    r.field("PlayerScript", PlayerScript);
    r.field("BlackScreenUnderbed", BlackScreenUnderbed);
    r.field("Drops", Drops);
    reflectRest(r);
    r.sequence("Camera", &StartCam::Camera);
    r.sequence("CameraNew", &StartCam::CameraNew);
}

// Second half of reflect, which calls it before registering the sequences; a new field can go in
// either half.
void StartCam::reflectRest(Reflector& r) {
    r.field("MuldraAI", MuldraAI);
    r.field("GrandpaAI", GrandpaAI);
    r.field("NOSAI", NOSAI);
    r.field("TouchSceeen", TouchSceeen);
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
    r.field("FollowPlayerPos", FollowPlayerPos);
    r.field("GAI", GAI);
    r.field("GRAI", GRAI);
    r.field("NOSAaI", NOSAaI);
    r.field("HideScript1", HideScript1);
    r.field("HideScript2", HideScript2);
    r.field("HideScript3Car", HideScript3Car);
}

} // namespace nl
