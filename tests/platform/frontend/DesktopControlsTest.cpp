// The desktop mapping on the sandbox without a window: keys tap the offered buttons, movement
// holds a finger on the stick, and mouse look holds a pointer on the look area.
#include "platform/frontend/DesktopControls.h"
#include "game/player/CharacterControl.h"
#include "game/player/JoyStick.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UiButton.h"
#include "tests/platform/frontend/FrontendFixture.h"

namespace nl::test {
namespace {

class DesktopControlsTest : public SandboxFixture {
  protected:
    // The base class goes first because the input is looked up through the scene.
    void SetUp() override {
        SandboxFixture::SetUp();
        input = &scene->system<InputSystem>()->input();
        t.frames(2, 1.f / 60.f);
    }
    // The controls are updated before the game frame so that the frame already sees the pointers
    // they placed. Tests therefore call press, setMove or look first and check the scene after
    // this.
    void frame() {
        controls.update(*scene, *input);
        t.frames(1, 1.f / 60.f);
    }
    bool active(const char* path) const { return object(path).activeSelf(); }
    JoyStick& stick() const { return *object("Canvas/Joystick").get<JoyStick>(); }

    // Declared before controls, which is constructed from it; members are built in the order of
    // their declaration.
    FingerSlots slots;
    DesktopControls controls{slots};
    Input* input = nullptr;
};

TEST_F(DesktopControlsTest, ThePostureKeyTapsWhicheverPostureButtonIsShown) {
    ASSERT_TRUE(controls.press(*scene, *input, Action::Posture));
    frame();
    EXPECT_FALSE(active("Canvas/CrouchStandController/CrouchButton"));
    EXPECT_TRUE(active("Canvas/CrouchStandController/StandButton"));
    // The same action now has to find the other button, since the first tap swapped which of the
    // two is active.
    ASSERT_TRUE(controls.press(*scene, *input, Action::Posture));
    frame();
    EXPECT_TRUE(active("Canvas/CrouchStandController/CrouchButton"));
}

TEST_F(DesktopControlsTest, AKeyWithNoButtonOnScreenDoesNothing) {
    EXPECT_FALSE(controls.press(*scene, *input, Action::Hide)); // not beside the bed
    EXPECT_FALSE(controls.press(*scene, *input, Action::Shoot));
    // Activating the object is enough for it to be found, so the lookup goes by what the scene
    // shows at that moment and not by a remembered list.
    object("Canvas/HideButton").setActive(true);
    EXPECT_EQ(DesktopControls::findButton(*scene, Action::Hide),
              object("Canvas/HideButton").get<UiButton>());
}

TEST_F(DesktopControlsTest, MovementHoldsAFingerOnTheStickUntilReleased) {
    controls.setMove(Vec2(0, 1));
    frame();
    frame();
    EXPECT_FALSE(stick().Idle);
    EXPECT_NEAR(stick().InputDirection.y, 1.f, 1e-4f);
    EXPECT_NEAR(stick().InputDirection.x, 0.f, 1e-4f);
    controls.setMove(Vec2(1, 1)); // diagonals are pushed to the rim, not beyond
    frame();
    EXPECT_NEAR(glm::length(Vec2(stick().InputDirection)), 1.f, 1e-3f);
    // A zero vector is the release: it lifts the finger, and the stick must return to exactly
    // zero, not merely close to it.
    controls.setMove(Vec2(0));
    frame();
    EXPECT_TRUE(stick().Idle);
    EXPECT_EQ(stick().InputDirection, Vec3(0));
}

TEST_F(DesktopControlsTest, MouseLookTurnsThePlayerAndEndsWhenThePauseHidesTheLookArea) {
    SceneObject& player = object("Player");
    const Vec3 facing = player.forward();
    controls.mouseDown(*scene, *input, Vec2(900, 500));
    EXPECT_TRUE(controls.wantsCapture());
    frame();
    controls.look(Vec2(200, 0));
    frame();
    frame();
    // The dot of two unit directions is the cosine of the angle between them, so below 0.95 means
    // a turn of more than about 18 degrees.
    EXPECT_LT(glm::dot(facing, player.forward()), 0.95f);

    ASSERT_TRUE(controls.press(*scene, *input, Action::Pause));
    // Capture ends with the key press itself, before a frame has run, so the mouse is free as soon
    // as the menu is asked for.
    EXPECT_FALSE(controls.wantsCapture());
    frame();
    EXPECT_TRUE(active("Canvas/PauseMenu"));
    ASSERT_TRUE(controls.press(*scene, *input, Action::Pause)); // now the resume button
    frame();
    EXPECT_FALSE(active("Canvas/PauseMenu"));
}

TEST_F(DesktopControlsTest, AClickOnAButtonPressesItWithoutCapturingTheMouse) {
    // Takes the position from the button's box on screen, so the test still hits it if the layout
    // changes.
    const Vec2 at = centre(box("Canvas/CrouchStandController/CrouchButton"));
    controls.mouseDown(*scene, *input, at);
    EXPECT_FALSE(controls.wantsCapture());
    // Press and release both come before the next frame, and the click must still count as a tap.
    controls.mouseUp(*input, at);
    frame();
    EXPECT_TRUE(active("Canvas/CrouchStandController/StandButton"));
}

} // namespace
} // namespace nl::test
