/*
 * Runs the player controller inside a loaded test scene and checks walking speed, gravity, look
 * angles, pause and resume, item dropping, death and fall damage. Tests feed the stick, the look
 * axis or public flags directly, step a number of frames, then read the result from the
 * controller's accessors and from which scene objects are active. The fixture loads a new scene
 * for each test, and several table-driven tests load it again for each case because posture, pitch
 * and pause state would otherwise carry over. The tests with an unset reference use how far an
 * operation got to pin down the order of its steps.
 */
#include "game/player/CharacterControl.h"
#include "game/flow/DaysManager.h"
#include "game/items/AddforceItems.h"
#include "game/items/Interact.h"
#include "game/menus/SettingsKeys.h"
#include "game/player/CrouchBlock.h"
#include "game/player/FixedTouchField.h"
#include "game/player/HidePlayer.h"
#include "game/player/JoyStick.h"
#include "game/player/MobileInput.h"
#include "game/puzzles/EnterBearTrap.h"
#include "platform/animation/Animator.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UiRect.h"
#include "tests/game/player/PlayerScene.h"
#include "tests/support/GameFixture.h"

#include <functional>

namespace nl::test {
namespace {

struct PlayerFixture : ::testing::Test {
    GameFixture g;
    Scene* s = nullptr;
    // These pointers refer to the scene loaded last. Calling load() again inside a test refreshes
    // them, but any component reference the test took earlier has to be fetched again.
    CharacterControl* control = nullptr;
    JoyStick* stick = nullptr;

    void load(const std::string& json = kPlayerScene) {
        s = g.load(json);
        // A fatal assertion only returns from load(), so it protects the lookups below. When it
        // fires during SetUp(), googletest skips the test body.
        ASSERT_NE(s, nullptr);
        // One frame lets start-up code run first; the pitch test relies on this when it expects
        // lookXLimit to be 75 already.
        g.frames(1);
        control = s->find("Player")->get<CharacterControl>();
        stick = s->find("Joystick")->get<JoyStick>();
    }
    void SetUp() override { load(); }
    SceneObject& player() { return *s->find("Player"); }
    bool active(const char* name) { return s->findPath(name)->activeSelf(); }
    // Holds the stick at `direction` as a finger would.
    void holdStick(Vec2 direction) {
        // The stick's y axis means forward and its x axis sideways, so {0, 1} walks along the
        // body's forward direction. Idle must be cleared as well, because an idle stick gives
        // speed 0 whatever the axes hold.
        stick->InputDirection = Vec3(direction, 0);
        stick->Idle = false;
    }
    std::string playerAnim() { return player().get<Animator>()->currentState(); }
};

// Speeds -----------------------------------------------------------------------------------

struct SpeedCase {
    const char* name;
    std::function<void(CharacterControl&)> buttons;
    bool idle;
    float speed;
};

// The starting speed of 3.5 applies only until a posture button is pressed. Run, Walk and Stand
// then give 4 and Crouch gives 2, with the last button pressed deciding.
TEST_F(PlayerFixture, SpeedByPostureAndIdle) {
    const SpeedCase cases[] = {
        {"no button yet", [](CharacterControl&) {}, false, 3.5f},
        {"run", [](CharacterControl& c) { c.Run(); }, false, 4},
        {"walk", [](CharacterControl& c) { c.Walk(); }, false, 4},
        {"run then crouch",
         [](CharacterControl& c) {
             c.Run();
             c.Crouch();
         },
         false, 2},
        {"crouch then stand",
         [](CharacterControl& c) {
             c.Crouch();
             c.Stand();
         },
         false, 4},
        {"idle stick with stale axes", [](CharacterControl& c) { c.Run(); }, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        holdStick({0, 1});
        // Written after holdStick(), which clears Idle; in the other order the stale-axes case
        // would test a held stick.
        stick->Idle = c.idle;
        c.buttons(*control);
        g.frames(3);
        EXPECT_FLOAT_EQ(control->currentWalkingSpeed(), c.speed);
        // The body still faces +z here, so all of the forward speed shows up in z and none in x.
        EXPECT_NEAR(control->currentMoveDirection().z, c.speed, 1e-4f);
        EXPECT_NEAR(control->currentMoveDirection().x, 0, 1e-4f);
    }
}

TEST_F(PlayerFixture, TouchingTheStickAgainRestoresTheSpeedFromTheNextFrame) {
    holdStick({0, 1});
    // Only Idle changes in this test while the axes stay at {0, 1}. The drop to 0 therefore comes
    // from the flag alone, and the return to 3.5 shows that idling does not overwrite the speed of
    // the current posture.
    stick->Idle = true;
    g.frames(2);
    EXPECT_EQ(control->currentWalkingSpeed(), 0);
    EXPECT_EQ(playerAnim(), "Idleee");
    stick->Idle = false;
    g.frames(1);
    EXPECT_FLOAT_EQ(control->currentWalkingSpeed(), 3.5f);
}

TEST_F(PlayerFixture, LeftShiftUsesTheRunningSpeed) {
    // Crouching alone would give 2, so reading 4 below shows that the shift key overrides the
    // posture speed.
    control->Crouch();
    holdStick({0, 1});
    s->system<InputSystem>()->input().setKey(Key::LeftShift, true);
    g.frames(3);
    EXPECT_FLOAT_EQ(control->currentMoveDirection().z, 4);
}

TEST_F(PlayerFixture, WalksTheCapsuleAlongTheBodyAxesOnTheFloor) {
    player().setLocalEulerAngles({0, 90, 0}); // facing +x
    control->Stand();
    holdStick({0, 1});
    // The first frames let the capsule settle on the floor; the distance is measured only from the
    // position after them.
    g.frames(10);
    const Vec3 before = player().position();
    g.frames(50);
    const Vec3 moved = player().position() - before;
    // Standing speed is 4 units per second and 50 frames of 1/50 s make one second, so the body
    // covers 4 units. The yaw of 90 degrees turns that forward motion from z into x.
    EXPECT_NEAR(moved.x, 4, 0.05f);
    EXPECT_NEAR(moved.z, 0, 0.05f);
    EXPECT_NEAR(player().position().y, 0, 0.05f);
}

TEST_F(PlayerFixture, PostureButtons) {
    control->Crouch();
    g.frames(1);
    EXPECT_TRUE(active("stand_Button"));
    EXPECT_FALSE(active("crouch_Button"));
    EXPECT_EQ(s->find("PlayerC")->get<Animator>()->currentState(), "Crouch");
    EXPECT_TRUE(control->Crouching);
    EXPECT_FALSE(control->Standing);
    control->Stand();
    g.frames(1);
    EXPECT_FALSE(active("stand_Button"));
    EXPECT_TRUE(active("crouch_Button"));
    EXPECT_EQ(s->find("PlayerC")->get<Animator>()->currentState(), "Stand");
    EXPECT_FALSE(control->Crouching);
    EXPECT_TRUE(control->Standing);
    control->Run();
    EXPECT_TRUE(active("walk_Btn"));
}

// Gravity ----------------------------------------------------------------------------------

TEST_F(PlayerFixture, GravityActsWithoutMovementAndTheVerticalSpeedIsNeverReset) {
    player().setPosition({0, 3, 0});
    // With movement off, the diagonal stick must not shift the body sideways, yet gravity still
    // has to pull it down.
    control->canMove = false;
    holdStick({1, 1});
    g.frames(10);
    EXPECT_NEAR(player().position().x, 0, 1e-4f);
    EXPECT_NEAR(player().position().z, 0, 1e-4f);
    EXPECT_LT(player().position().y, 3);
    // Gravity adds 20 units per second each second, so 10 frames of 1/50 s give about -4. One
    // frame contributes 0.4, and the tolerance of 0.41 allows the count to be off by one frame.
    EXPECT_NEAR(control->currentMoveDirection().y, -20 * 10 / 50.f, 0.41f);
    // Falling 3 units at this acceleration takes about 0.55 s and ends near -11 units per second,
    // so 60 more frames are ample for landing and explain the -10 bound below.
    g.frames(60);
    EXPECT_NEAR(player().position().y, 0, 0.05f);
    const float landed = control->currentMoveDirection().y;
    EXPECT_LT(landed, -10);
    g.frames(20);
    // Exact equality is intended: on the ground the vertical speed is neither cleared nor
    // increased, it simply stays at its landing value.
    EXPECT_EQ(control->currentMoveDirection().y, landed);
}

TEST_F(PlayerFixture, WalkingOffALedgeStartsTheFallAtTheStoredVerticalSpeed) {
    std::string ledge = kPlayerScene;
    // Narrows the floor to 4 units along x so that there is an edge to walk off. The 11 is the
    // length of the searched text; if the scene stops containing that exact text, find() returns
    // npos and replace() throws.
    ledge.replace(ledge.find("[40, 1, 40]"), 11, "[4, 1, 40]");
    load(ledge);
    player().setPosition({0, 3, 0});
    g.frames(60);
    const float landed = control->currentMoveDirection().y;
    ASSERT_LT(landed, -10);
    player().setLocalEulerAngles({0, 90, 0});
    holdStick({0, 1});
    float vertical = landed;
    // Steps one frame at a time and stops at the first change, so that exactly one frame of
    // gravity is captured. The limit of 100 frames ends the loop if the body never leaves the
    // floor.
    for (int i = 0; i < 100 && vertical == landed; ++i) {
        g.frames(1);
        vertical = control->currentMoveDirection().y;
    }
    // Confirms that the change came near the edge and not while the body was still well inside the
    // floor.
    EXPECT_GT(player().position().x, 1.5f);
    // The fall continues from the stored landing speed rather than from 0: the first airborne
    // frame only adds 20 / 50 = 0.4 downwards.
    EXPECT_FLOAT_EQ(vertical, landed - 20 / 50.f);
}

// Look -------------------------------------------------------------------------------------

struct PitchCase {
    const char* name;
    float limit;
    // Drag and pitch have opposite signs at two degrees per unit: a drag of 10 gives -20. A drag
    // of 100 would give -200, which the limit of 75 cuts to -75.
    float dragY;
    float pitch;
};

TEST_F(PlayerFixture, PitchFollowsTheDragWithinTheLimit) {
    const PitchCase cases[] = {
        {"drag up looks up", 75, 10, -20},     {"drag down looks down", 75, -10, 20},
        {"upper limit", 75, 100, -75},         {"lower limit", 75, -100, 75},
        {"limit 0 keeps it level", 0, -10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        EXPECT_EQ(control->lookXLimit, 75); // set at start
        // MobileInput is switched off so that the LookAxis written by hand is the one the frame
        // uses.
        s->find("Player")->get<MobileInput>()->setEnabled(false);
        control->lookXLimit = c.limit;
        control->LookAxis = Vec2(0, c.dragY);
        g.frames(1);
        EXPECT_FLOAT_EQ(control->currentPitch(), c.pitch);
        const Vec3 cam = s->find("Cam")->localEulerAngles();
        // The angle is taken from the rotation itself so that it comes out signed and can be
        // compared directly with a negative pitch.
        EXPECT_NEAR(glm::degrees(glm::eulerAngles(s->find("Cam")->localRotation()).x), c.pitch,
                    1e-3f);
        EXPECT_NEAR(cam.y, 0, 1e-3f);
        // A level camera has a forward.y of about 0, whose sign means nothing, so the direction
        // check is skipped for that case.
        if (c.pitch != 0) {
            const bool looksDown = s->find("Cam")->forward().y < 0;
            EXPECT_EQ(looksDown, c.pitch > 0); // positive pitch looks down
        }
    }
}

TEST_F(PlayerFixture, LookLimitZeroLevelsAPitchedViewOnEveryFrame) {
    s->find("Player")->get<MobileInput>()->setEnabled(false);
    control->LookAxis = Vec2(0, -10);
    g.frames(1);
    // The view has to be tilted before the limit drops to 0, otherwise the loop below would pass
    // without anything being levelled.
    ASSERT_FLOAT_EQ(control->currentPitch(), 20);
    control->lookXLimit = 0;
    // The drag of 0 comes first to show that the clamp runs on every frame and does not wait for
    // new look input.
    for (float dragY : {0.f, -10.f, 10.f}) {
        SCOPED_TRACE(dragY);
        control->LookAxis = Vec2(0, dragY);
        g.frames(1);
        EXPECT_EQ(control->currentPitch(), 0);
        EXPECT_NEAR(s->find("Cam")->forward().y, 0, 1e-6f);
    }
}

TEST_F(PlayerFixture, YawIsPerPixelWhateverTheFrameTime) {
    s->find("Player")->get<MobileInput>()->setEnabled(false);
    control->LookAxis = Vec2(10, 0);
    g.frames(1, 1.f / 50);
    // Each frame turns the body by 10 * 2 = 20 degrees although one lasts 1/50 s and the other
    // 1/20 s, which makes 40 in total. Scaling the drag by frame time would turn the longer frame
    // 2.5 times as far.
    g.frames(1, 1.f / 20);
    const Vec3 forward = player().forward();
    EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), 40, 1e-3f);
}

TEST_F(PlayerFixture, NoLookWhileMovementIsOff) {
    s->find("Player")->get<MobileInput>()->setEnabled(false);
    // The canMove flag gates looking as well as walking: neither pitch nor yaw may react to the
    // drag.
    control->canMove = false;
    control->LookAxis = Vec2(10, 10);
    g.frames(2);
    EXPECT_EQ(control->currentPitch(), 0);
    EXPECT_NEAR(player().forward().z, 1, 1e-6f);
}

// Pause and resume -------------------------------------------------------------------------

TEST_F(PlayerFixture, StopPausesAndHidesTheControls) {
    control->Stop();
    g.frames(1);
    EXPECT_EQ(s->time().timeScale, 0);
    EXPECT_TRUE(active("pauseMenuScreen"));
    EXPECT_EQ(control->lookSpeed, 0);
    EXPECT_TRUE(control->isPaused);
    EXPECT_FALSE(control->canMove);
    EXPECT_FALSE(s->find("Player")->get<MobileInput>()->enabled());
    EXPECT_FALSE(s->findPath("TouchScreen")->get<FixedTouchField>()->enabled());
    for (const char* hidden :
         {"Joystick", "SettingsButton", "TouchScreen", "CrouchStandController", "Footsteps",
          "Rings", "NeedTexts", "HandButtons", "DropButtons", "DoorsButtons"})
        EXPECT_FALSE(active(hidden)) << hidden;
    EXPECT_TRUE(stick->Idle);
    EXPECT_EQ(playerAnim(), "Idleee");
}

TEST_F(PlayerFixture, WhilePausedEveryFrameHidesAgainWhatWasReShown) {
    control->Stop();
    g.frames(1);
    // Undoes one hidden object, one disabled component and the time scale by hand. The next frame
    // must put all three back, so other code cannot end a pause by changing these; isPaused has to
    // be cleared, as Visible() does.
    s->findPath("Rings")->setActive(true);
    s->find("Player")->get<MobileInput>()->setEnabled(true);
    s->time().timeScale = 1;
    g.frames(1);
    EXPECT_FALSE(active("Rings"));
    EXPECT_FALSE(s->find("Player")->get<MobileInput>()->enabled());
    EXPECT_EQ(s->time().timeScale, 0);
}

TEST_F(PlayerFixture, VisibleResumesWithTheStoredSensitivity) {
    keys::sens.write(g.engine.settings(), 0.7f);
    // Moved off centre so that the recentring done on resume can be seen.
    s->findPath("Handler")->get<UiRect>()->anchoredPosition = Vec2(30, 20);
    control->Stop();
    g.frames(1);
    control->Visible();
    g.frames(1);
    EXPECT_EQ(s->time().timeScale, 1);
    EXPECT_FALSE(active("pauseMenuScreen"));
    EXPECT_FALSE(control->isPaused);
    EXPECT_TRUE(control->canMove);
    // Stop() had set lookSpeed to 0, so this value can only come from the stored setting.
    EXPECT_FLOAT_EQ(control->lookSpeed, 0.7f);
    EXPECT_EQ(Vec2(s->findPath("Handler")->get<UiRect>()->anchoredPosition), Vec2(0));
    EXPECT_TRUE(s->find("Player")->get<MobileInput>()->enabled());
    for (const char* shown : {"Joystick", "SettingsButton", "TouchScreen", "CrouchStandController",
                              "Rings", "NeedTexts", "HandButtons", "DropButtons", "DoorsButtons"})
        EXPECT_TRUE(active(shown)) << shown;
    EXPECT_FALSE(active("Footsteps")); // the stick brings them back on its next touch
    EXPECT_TRUE(stick->Idle);
}

TEST_F(PlayerFixture, VisibleWithoutStoredSensitivityDisablesLooking) {
    control->Stop();
    control->Visible();
    // No sensitivity was written in this test, and resuming does not substitute a non-zero default
    // for it.
    EXPECT_EQ(control->lookSpeed, 0);
}

struct ResumeCase {
    const char* name;
    // `hiding` and `hole` name the scene object whose flag is raised, and null leaves all of them
    // clear. The three flags in the last field line are the state expected after resuming.
    const char* hiding;
    bool trapped;
    const char* hole;
    bool joystick, postureGroup, canMove;
};

// The combined cases fix the order of the rules. Hiding alone removes the posture buttons, but
// hiding while trapped shows them, so the trap rule runs later and switches them back on. Being
// trapped in a crawl space hides them again, so the crawl-space rule has the last word.
TEST_F(PlayerFixture, ResumeKeepsWhatTheHidingPlaceTrapOrCrawlSpaceTookAway) {
    const ResumeCase cases[] = {
        {"free", nullptr, false, nullptr, true, true, true},
        {"hiding", "Hide3", false, nullptr, false, false, true},
        {"trapped", nullptr, true, nullptr, false, true, false},
        {"crawl space", nullptr, false, "Hole6", true, false, true},
        {"hiding and trapped", "Hide1", true, nullptr, false, true, false},
        {"trapped in a crawl space", nullptr, true, "Hole2", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        if (c.hiding)
            s->findPath(c.hiding)->get<HidePlayer>()->hiding = true;
        s->findPath("Trap")->get<EnterBearTrap>()->PlayerStucked = c.trapped;
        if (c.hole)
            s->findPath(c.hole)->get<CrouchBlock>()->Inhole = true;
        control->Stop();
        control->Visible();
        EXPECT_EQ(active("Joystick"), c.joystick);
        EXPECT_EQ(active("CrouchStandController"), c.postureGroup);
        EXPECT_EQ(control->canMove, c.canMove);
    }
}

// A missing reference skips only the rule that needs it: the trap and crawl-space rules after it
// still apply.
TEST_F(PlayerFixture, ResumeWithAHidingPlaceUnsetStillAppliesTheTrapAndCrawlSpaceRules) {
    load(withRef(kPlayerScene, "Hide2", "null"));
    s->findPath("Trap")->get<EnterBearTrap>()->PlayerStucked = true;
    s->findPath("Hole1")->get<CrouchBlock>()->Inhole = true;
    control->Stop();
    s->find("Player")->get<CharacterControl>()->invoke("Visible");
    g.frames(1);
    EXPECT_FALSE(control->isPaused);
    EXPECT_FALSE(active("CrouchStandController")); // the crawl-space rule
    EXPECT_FALSE(active("Joystick"));              // the trap rule
    EXPECT_FALSE(control->canMove);
    EXPECT_EQ(g.logged("reference 'Hide2' is not set"), 1);
}

TEST_F(PlayerFixture, SensitivityDuringAPause) {
    struct Case {
        bool startingGame, paused;
        float expected;
    };
    // Only a pause outside the starting phase forces 0. That case comes last, after lookSpeed was
    // left at 1.5, so it shows that the call writes 0 instead of keeping the old value.
    for (const Case c : {Case{true, false, 1.5f}, Case{true, true, 1.5f}, Case{false, false, 1.5f},
                         Case{false, true, 0}}) {
        control->StartingGame = c.startingGame;
        control->isPaused = c.paused;
        control->Sensitivity(1.5f);
        EXPECT_EQ(control->lookSpeed, c.expected);
    }
}

// Drop everything, death, fall damage ------------------------------------------------------

bool anyItemEnabled(Scene& s) {
    // The scene must contain Item1 to Item10, each with the component, because every lookup is
    // dereferenced directly.
    for (int i = 1; i <= 10; ++i)
        if (s.findPath("Item" + std::to_string(i))->get<AddforceItems>()->enabled())
            return true;
    return false;
}

TEST_F(PlayerFixture, DropAllWithEmptyHandsOnlyDisablesTheKnockAwayItems) {
    control->DropAll();
    EXPECT_FALSE(anyItemEnabled(*s));
}

TEST_F(PlayerFixture, DropAllDropsTheCarriedItem) {
    // Each entry pairs a label with a pointer to one of the carrying flags, so a single loop can
    // raise and check them one by one through `hand.*flag`.
    const std::pair<const char*, bool Interact::*> flags[] = {
        {"shotgun", &Interact::HasShootgun},  {"secret key", &Interact::HasSecretKey},
        {"battery", &Interact::HasBattery},   {"chain cutter", &Interact::HasChainCutter},
        {"old key", &Interact::HasOldKey},    {"teddy", &Interact::HasTeddy},
        {"hammer", &Interact::HasHammer},     {"lever", &Interact::HasLever},
        {"screwdriver", &Interact::HasScrew}, {"padlock", &Interact::HasPadlock}};
    Interact& hand = *player().get<Interact>();
    for (const auto& [name, flag] : flags) {
        SCOPED_TRACE(name);
        hand.*flag = true;
        control->DropAll();
        EXPECT_FALSE(hand.*flag);
    }
}

TEST_F(PlayerFixture, DropAllWithAKnockAwayItemUnsetStopsThere) {
    load(withRef(kPlayerScene, "Addforce5", "null"));
    Interact& hand = *player().get<Interact>();
    hand.HasBattery = true;
    control->invoke("DropAll");
    // The items are disabled in order: the fourth is done, the unset fifth ends the operation, and
    // the sixth stays enabled. Dropping comes after this pass, so the battery is still in hand.
    EXPECT_FALSE(s->findPath("Item4")->get<AddforceItems>()->enabled());
    EXPECT_TRUE(s->findPath("Item6")->get<AddforceItems>()->enabled());
    EXPECT_TRUE(hand.HasBattery);
    EXPECT_EQ(g.logged("reference 'Addforce5' is not set"), 1);
}

TEST_F(PlayerFixture, DeadPlayerDropsEverythingThenStartsTheNewDay) {
    Interact& hand = *player().get<Interact>();
    hand.HasHammer = true;
    control->DeadPlayer();
    EXPECT_FALSE(hand.HasHammer);
    EXPECT_FALSE(anyItemEnabled(*s));
    // The day counter starts at 1, so 2 means exactly one new day was started.
    EXPECT_EQ(s->findPath("Days")->get<DaysManager>()->DaysCounter, 2);
}

TEST_F(PlayerFixture, DeadPlayerWithoutTheInventoryNeverStartsTheNewDay) {
    load(withRef(kPlayerScene, "Pickup", "null"));
    control->invoke("DeadPlayer");
    // The knock-away items are disabled before the inventory is needed. The unset reference then
    // stops the sequence at the drop, before the day can advance.
    EXPECT_FALSE(anyItemEnabled(*s));
    EXPECT_EQ(s->findPath("Days")->get<DaysManager>()->DaysCounter, 1);
}

TEST_F(PlayerFixture, FallDamageLocksMovementForFourSeconds) {
    // The controls are hidden and the handle is moved beforehand so that the end of the sequence
    // has something visible to restore.
    for (const char* name : {"Joystick", "SettingsButton", "CrouchStandController", "TouchScreen"})
        s->findPath(name)->setActive(false);
    s->findPath("Handler")->get<UiRect>()->anchoredPosition = Vec2(5, 5);
    control->startSequence("FallDamage");
    // The lock takes effect as soon as the sequence starts, before any frame has run.
    EXPECT_FALSE(control->canMove);
    // 63 frames of 1/16 s make 3.9375 s, just short of the lock, and the next frame reaches 4 s. A
    // step of 1/16 is exact in binary floating point, so no rounding error moves the boundary.
    g.frames(63, 1.f / 16);
    EXPECT_FALSE(control->canMove);
    g.frames(1, 1.f / 16);
    EXPECT_TRUE(control->canMove);
    for (const char* name : {"Joystick", "SettingsButton", "CrouchStandController", "TouchScreen"})
        EXPECT_TRUE(active(name)) << name;
    EXPECT_EQ(Vec2(s->findPath("Handler")->get<UiRect>()->anchoredPosition), Vec2(0));
    EXPECT_TRUE(stick->Idle);
}

} // namespace
} // namespace nl::test
