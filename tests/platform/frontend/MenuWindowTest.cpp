// The way into a game in a real window (Xvfb in CI), with the mouse as a player would use it:
// the game starts on the menu, PLAY opens the setup screen, a level is chosen, GO leads to the
// intro and SKIP into the house scene. Skips when no display can be opened. With
// NL_SCREENSHOT_DIR set it leaves its menu and setup screenshots there (docs/ keeps them).
#include "platform/ui/UiDropdown.h"
#include "platform/ui/UiRect.h"
#include "tests/support/GameWindow.h"

#include <gtest/gtest.h>

namespace nl::test {
namespace {

class MenuWindowTest : public ::testing::Test, protected GameWindow {
  protected:
    void SetUp() override {
        std::string error;
        if (!openWindow(1280, 720, error))
            GTEST_SKIP() << "no display for the window test (" << error << "); tools/test starts Xvfb";
    }
    void TearDown() override { closeWindow(); }
    bool has(const char* path) { return engine->scene() && engine->scene()->findPath(path); }
    UiBox box(const char* path) {
        return engine->scene()->findPath(path)->get<UiRect>()->screenBox();
    }
};

TEST_F(MenuWindowTest, FromTheMenuThroughTheSetupScreenAndTheIntroIntoTheHouse) {
    // As the app without --scene: the first registered scene.
    engine->loadScene(0);
    engine->frame(0);
    ASSERT_TRUE(has("Menu"));
    EXPECT_TRUE(keep(frames(20), "menu-title.png"));
    click("Canvas/Credits");
    EXPECT_TRUE(keep(frames(5), "menu-credits.png"));
    click("Canvas/CreditMenu/BackButton");
    EXPECT_TRUE(engine->scene()->findPath("Canvas/Playbtn")->activeInHierarchy());

    click("Canvas/Playbtn");
    EXPECT_TRUE(engine->scene()->findPath("Setup/Toggles")->activeInHierarchy());
    click("Setup/Toggles/Level");
    const UiBox hard =
        engine->scene()->findPath("Setup/Toggles/Level")->get<UiDropdown>()->optionScreenBox(2);
    clickAt(hard.min + hard.size * 0.5f);
    EXPECT_EQ(engine->settings().getInt("Difficulty"), 2);
    EXPECT_TRUE(keep(frames(80), "menu-setup.png"));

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
