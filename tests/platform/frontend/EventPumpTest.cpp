// SDL events into the game without a window: keys and gamepad sticks and buttons drive the
// same on-screen controls (events are built by hand and handed to the pump).
#include "platform/frontend/EventPump.h"
#include "game/player/JoyStick.h"
#include "platform/frontend/Window.h"
#include "platform/input/InputSystem.h"
#include "tests/platform/frontend/FrontendFixture.h"

#include <SDL.h>

namespace nl::test {
namespace {

class EventPumpTest : public SandboxFixture {
  protected:
    // The base class goes first because the input is looked up through the scene.
    void SetUp() override {
        SandboxFixture::SetUp();
        input = &scene->system<InputSystem>()->input();
    }
    void send(SDL_Event e) { pump.handle(e, *scene, *input); }
    // The event is zeroed first, so repeat is 0 and the pump sees a fresh press.
    void keyDown(SDL_Keycode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = code;
        send(e);
    }
    void keyUp(SDL_Keycode code) {
        SDL_Event e{};
        e.type = SDL_KEYUP;
        e.key.keysym.sym = code;
        send(e);
    }
    void axis(Uint8 which, float value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = which;
        // Scales -1 to 1 onto the signed 16-bit range and cuts off the fraction: -0.5 becomes
        // -16383. Values outside that range would not fit.
        e.caxis.value = static_cast<Sint16>(value * 32767);
        send(e);
    }
    // The pump runs before the game frame so that held keys and stick positions are in the input
    // when the scene reads it.
    void frame() {
        pump.update(*scene, *input, 1.f / 60.f);
        t.frames(1, 1.f / 60.f);
    }
    const JoyStick& stick() const { return *object("Canvas/Joystick").get<JoyStick>(); }

    // Must stay above pump, which is constructed from it.
    Window window; // never opened: nothing here reads its size
    EventPump pump{window};
    Input* input = nullptr;
};

TEST_F(EventPumpTest, HeldMovementKeysPushTheStickAndLiftWhenReleased) {
    keyDown(SDLK_w);
    keyDown(SDLK_d);
    frame();
    frame();
    // Two keys give a diagonal of length 1, about 0.71 on each axis, so 0.6 leaves some room but
    // still needs both keys.
    EXPECT_GT(stick().InputDirection.x, 0.6f);
    EXPECT_GT(stick().InputDirection.y, 0.6f);
    EXPECT_TRUE(input->key(Key::W));
    keyUp(SDLK_w);
    keyUp(SDLK_d);
    frame();
    EXPECT_TRUE(stick().Idle);
    EXPECT_FALSE(input->key(Key::W));
}

TEST_F(EventPumpTest, TheGamepadStickHasASmallDeadZoneThenPushesTheStickInProportion) {
    axis(SDL_CONTROLLER_AXIS_LEFTY, -0.1f); // resting drift
    frame();
    frame();
    EXPECT_EQ(stick().InputDirection, Vec3(0));
    axis(SDL_CONTROLLER_AXIS_LEFTY, -0.5f); // half forward (SDL's y axis points down)
    frame();
    frame();
    // The sign flips because pushing forward is negative in SDL and positive on the stick. The
    // tight tolerance also shows that the dead zone is not subtracted: taking 0.1 off the tilt
    // would give 0.4.
    EXPECT_NEAR(stick().InputDirection.y, 0.5f, 0.01f);
}

TEST_F(EventPumpTest, GamepadAndKeyButtonsTapTheOfferedButtonsAndF1IsReported) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_X;
    send(e);
    frame();
    EXPECT_TRUE(object("Canvas/CrouchStandController/StandButton").activeSelf());
    // The key and the pad button drive the same action, so after X has crouched the player C finds
    // the stand button.
    keyDown(SDLK_c);
    frame();
    EXPECT_TRUE(object("Canvas/CrouchStandController/CrouchButton").activeSelf());
    EXPECT_FALSE(pump.takeOverlayToggle());
    keyDown(SDLK_F1);
    // Reading the request also clears it, so one press of F1 is reported once, and the C pressed
    // earlier did not set it.
    EXPECT_TRUE(pump.takeOverlayToggle());
    EXPECT_FALSE(pump.takeOverlayToggle());
}

TEST_F(EventPumpTest, AKeyHeldDownRepeatsNoTap) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_c;
    // Built by hand because keyDown leaves this at 0. A repeat that counted as a tap would swap
    // the crouch button for the stand button, and the check below would fail.
    e.key.repeat = 1;
    send(e);
    frame();
    EXPECT_TRUE(object("Canvas/CrouchStandController/CrouchButton").activeSelf());
}

} // namespace
} // namespace nl::test
