// The way into a game in a real window (Xvfb in CI), with the mouse as a player would use it:
// the game starts on the menu, PLAY opens the setup screen, a level is chosen, GO leads to the
// intro and SKIP into the house scene. Skips when no display can be opened. With
// NL_SCREENSHOT_DIR set it leaves its menu and setup screenshots there (docs/ keeps them).
#include "game/GameRegistry.h"
#include "platform/core/Engine.h"
#include "platform/frontend/Frontend.h"
#include "platform/frontend/Screenshot.h"
#include "platform/setup/Services.h"
#include "platform/ui/UiDropdown.h"
#include "platform/ui/UiRect.h"
#include "tests/support/TestEngine.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace nl::test {
namespace {

class MenuWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EngineConfig config = TestEngine::config(1);
        config.contentDir = NL_SOURCE_DIR "/content"; // the game's own scene list
        engine = std::make_unique<Engine>(config);
        engine->log().setStderrLevel(LogLevel::Error);
        installServices(*engine, services, true);
        registerGameBehaviours(engine->registry());
        frontend = std::make_unique<Frontend>(*engine, services.quality);
        std::string error;
        if (!frontend->open(FrontendOptions{1280, 720, false, false}, error)) {
            frontend.reset();
            GTEST_SKIP() << "no display for the window test (" << error
                         << "); tools/test starts Xvfb";
        }
        frontend->drawableSize(width, height);
    }
    void TearDown() override {
        frontend.reset();
        engine.reset();
    }
    Image frames(int n) {
        Image image;
        for (int i = 0; i < n; ++i)
            frontend->frame(1.f / 60.f, i == n - 1 ? &image : nullptr);
        return image;
    }
    bool has(const char* path) { return engine->scene() && engine->scene()->findPath(path); }
    UiBox box(const char* path) {
        return engine->scene()->findPath(path)->get<UiRect>()->screenBox();
    }
    // A left click at `p` (pixels from the bottom-left, as the game counts them).
    void clickAt(Vec2 p) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(p.x);
            e.button.y = height - static_cast<int>(p.y);
            SDL_PushEvent(&e);
            frames(1);
        }
    }
    void click(const char* path) {
        const UiBox b = box(path);
        clickAt(b.min + b.size * 0.5f);
    }
    void keep(const Image& image, const char* name) {
        const char* dir = std::getenv("NL_SCREENSHOT_DIR");
        EXPECT_TRUE(writePng(image, dir ? std::string(dir) + "/" + name : tempPath(name)));
    }

    Services services;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Frontend> frontend;
    int width = 0, height = 0;
};

TEST_F(MenuWindowTest, FromTheMenuThroughTheSetupScreenAndTheIntroIntoTheHouse) {
    // As the app without --scene: the first registered scene.
    engine->loadScene(0);
    engine->frame(0);
    ASSERT_TRUE(has("Menu"));
    keep(frames(20), "menu-title.png");
    click("Canvas/Credits");
    keep(frames(5), "menu-credits.png");
    click("Canvas/CreditMenu/BackButton");
    EXPECT_TRUE(engine->scene()->findPath("Canvas/Playbtn")->activeInHierarchy());

    click("Canvas/Playbtn");
    EXPECT_TRUE(engine->scene()->findPath("Setup/Toggles")->activeInHierarchy());
    click("Setup/Toggles/Level");
    const UiBox hard =
        engine->scene()->findPath("Setup/Toggles/Level")->get<UiDropdown>()->optionScreenBox(2);
    clickAt(hard.min + hard.size * 0.5f);
    EXPECT_EQ(engine->settings().getInt("Difficulty"), 2);
    keep(frames(80), "menu-setup.png");

    click("Canvas/GOBUTTON");
    frames(60);
    EXPECT_TRUE(has("Canvas/LoadingText")) << "still loading after one second";
    frames(70);
    ASSERT_TRUE(has("Intro"));

    frames(10);
    click("Canvas/SkipButton");
    frames(2);
    EXPECT_FALSE(has("Intro"));
    EXPECT_TRUE(has("Player")) << "the house scene (the sandbox stands in for it)";
}

} // namespace
} // namespace nl::test
