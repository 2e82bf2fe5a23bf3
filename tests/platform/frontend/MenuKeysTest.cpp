// The menu without a pointer: keys and the gamepad's pad move the focus and press, through the
// event pump as the window would deliver them. In play the arrows still walk.
#include "platform/frontend/EventPump.h"
#include "game/GameRegistry.h"
#include "platform/frontend/Window.h"
#include "platform/input/InputSystem.h"
#include "platform/setup/Services.h"
#include "platform/ui/UiDropdown.h"
#include "platform/ui/UiNavigation.h"
#include "tests/platform/frontend/FrontendFixture.h"

#include <SDL.h>

namespace nl::test {
namespace {

// Drives the loaded menu scene with hand-made SDL events. Each helper passes its event to the pump
// and then runs a frame, so the check after it sees the outcome. Focus is read back from
// UiNavigation as an object path, which lets the tests name the control they expect. The last test
// takes another fixture and asks DesktopControls directly whether the scene is in menu mode.
class MenuKeysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        installServices(t.engine, services, true);
        registerGameBehaviours(t.engine.registry());
        scene = t.engine.loadSceneFile(std::string(NL_SOURCE_DIR) + "/content/menu.json");
        // A fatal failure here ends SetUp and googletest then leaves out the test body, so no test
        // runs on a null scene.
        ASSERT_NE(scene, nullptr);
        input = &scene->system<InputSystem>()->input();
        frame();
    }
    // Press and release both reach the pump before the one frame runs, and the release reuses the
    // event, so it carries the same key and modifiers.
    void key(SDL_Keycode code, Uint16 mod = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = code;
        e.key.keysym.mod = mod;
        pump.handle(e, *scene, *input);
        e.type = SDL_KEYUP;
        pump.handle(e, *scene, *input);
        frame();
    }
    void pad(Uint8 button) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = button;
        pump.handle(e, *scene, *input);
        frame();
    }
    void frame() {
        pump.update(*scene, *input, 1.f / 60.f);
        t.frames(1, 1.f / 60.f);
    }
    // With nothing focused this is an empty string, so a comparison with a path fails instead of
    // reading through null.
    std::string focus() {
        UiSelectable* f = scene->system<UiNavigation>()->focused(*scene);
        return f ? f->object().path() : "";
    }
    bool shown(const char* path) { return scene->findPath(path)->activeInHierarchy(); }

    TestEngine t;
    Services services;
    Scene* scene = nullptr;
    Input* input = nullptr;
    Window window; // never opened
    // Built from window, which must stay declared above it because members are initialised in
    // order of declaration.
    EventPump pump{window};
};

TEST_F(MenuKeysTest, TabAndEnterOpenTheSetupScreenAndPickALevelFromTheList) {
    key(SDLK_TAB);
    EXPECT_EQ(focus(), "Canvas/Playbtn");
    key(SDLK_RETURN);
    ASSERT_TRUE(shown("Setup/Toggles"));
    // The limit of 30 tabs turns a list that can't be reached into a failed assertion below
    // instead of an endless loop.
    for (int i = 0; i < 30 && focus() != "Setup/Toggles/Level"; ++i)
        key(SDLK_TAB);
    ASSERT_EQ(focus(), "Setup/Toggles/Level");
    key(SDLK_RETURN);
    EXPECT_TRUE(scene->findPath("Setup/Toggles/Level")->get<UiDropdown>()->expanded());
    for (int i = 0; i < 3; ++i)
        key(SDLK_DOWN);
    key(SDLK_RETURN);
    EXPECT_EQ(t.engine.settings().getInt("Difficulty"), 3);
    key(SDLK_TAB, KMOD_LSHIFT);
    EXPECT_NE(focus(), "Setup/Toggles/Level");
}

TEST_F(MenuKeysTest, TheGamepadPadMovesAndAPresses) {
    pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(focus(), "Canvas/Playbtn");
    pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(focus(), "Canvas/Quitbtn");
    // Where this third step lands is not checked by itself; the credits opening on A shows it.
    pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    pad(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(shown("Canvas/CreditMenu"));
}

TEST_F(MenuKeysTest, EscapeClosesAnOpenListFirst) {
    key(SDLK_TAB);
    key(SDLK_RETURN);
    for (int i = 0; i < 30 && focus() != "Setup/QualityToggles/Graphics"; ++i)
        key(SDLK_TAB);
    key(SDLK_RETURN);
    auto* list = scene->findPath("Setup/QualityToggles/Graphics")->get<UiDropdown>();
    ASSERT_TRUE(list->expanded());
    key(SDLK_ESCAPE);
    EXPECT_FALSE(list->expanded());
}

// A list opened by a click takes the keys too; the focus frame stays on it, not behind it.
TEST_F(MenuKeysTest, AListOpenedWithTheMouseAnswersTheArrowsEnterAndEscape) {
    key(SDLK_TAB);
    key(SDLK_RETURN);
    const char* path = "Setup/EnemiesToggles/Parent/Chasers";
    auto* list = scene->findPath(path)->get<UiDropdown>();
    // Feeds the pointer straight to the input, not through the pump. The box is looked up again on
    // each click and hit in its centre: min (100, 40) and size (200, 30) give (200, 55).
    auto clickList = [&] {
        const UiBox b = scene->findPath(path)->get<UiRect>()->screenBox();
        input->pointerDown(0, b.min + b.size * 0.5f);
        input->pointerUp(0, b.min + b.size * 0.5f);
        frame();
    };
    clickList();
    ASSERT_TRUE(list->expanded());
    key(SDLK_DOWN);
    EXPECT_EQ(focus(), path);
    EXPECT_TRUE(list->expanded());
    key(SDLK_RETURN);
    EXPECT_FALSE(list->expanded());
    EXPECT_EQ(list->value(), 1) << "one row down from both";
    clickList();
    key(SDLK_ESCAPE);
    EXPECT_FALSE(list->expanded());
    // Still the row chosen with Enter before: Escape closes the list without changing its value.
    EXPECT_EQ(list->value(), 1);
}

TEST_F(SandboxFixture, InPlayTheArrowsWalkAndOnThePauseMenuTheyNavigate) {
    EXPECT_FALSE(DesktopControls::menuMode(*scene));
    object("Canvas/PauseMenu").setActive(true);
    // No frame runs after setActive, so menuMode has to answer from the scene's present state.
    EXPECT_TRUE(DesktopControls::menuMode(*scene)) << "the pause menu covers the stick";
}

} // namespace
} // namespace nl::test
