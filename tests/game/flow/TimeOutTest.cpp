// The minimal pause: time scale 0 freezes every running sequence, the pause menu's buttons
// still work, and resuming continues the waits where they stopped.
#include "game/flow/TimeOut.h"
#include "game/flow/CutsceneManager.h"
#include "game/menus/MainMenu.h"
#include "game/menus/Scenes.h"
#include "tests/game/flow/CutsceneScene.h"
#include "tests/support/MenuScene.h"

namespace nl {
namespace {

// Uses the cutscene scene because its one-second wait before the camera appears gives the pause a
// running sequence to freeze.
class TimeOutTest : public test::MenuScene, public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(load(test::kCutsceneScene, test::kCutsceneFile), nullptr);
        frames(1, kFrame);
    }
    TimeOut& pause() { return get<TimeOut>("Flow"); }
};

TEST_F(TimeOutTest, StopFreezesTimeAndShowsThePauseMenuVisibleUndoesIt) {
    click("Canvas/SettingsButton");
    EXPECT_EQ(current().time().timeScale, 0.f);
    EXPECT_TRUE(shown("Canvas/PauseMenu"));
    EXPECT_TRUE(pause().isPaused);
    // This click arrives while the time scale is 0, so the button must work without scaled time
    // passing.
    click("Canvas/PauseMenu/ResumeButton");
    EXPECT_EQ(current().time().timeScale, 1.f);
    EXPECT_FALSE(shown("Canvas/PauseMenu"));
    EXPECT_FALSE(pause().isPaused);
}

TEST_F(TimeOutTest, APauseFreezesTheCutsceneAndResumingContinuesItsWait) {
    get<CutsceneManager>("Cutscene").OnTask();
    // Half of the one-second wait is used up here. The paused five seconds add nothing, the next
    // 0.45 s brings it to 0.95, and the last 0.1 s to 1.05, when the camera must show.
    run(0.5f);
    pause().Stop();
    run(5);
    EXPECT_FALSE(shown("Cutscene/Camera")) << "the first second's wait stands still";
    pause().Visible();
    run(0.45f);
    EXPECT_FALSE(shown("Cutscene/Camera"));
    run(0.1f);
    EXPECT_TRUE(shown("Cutscene/Camera"));
}

TEST_F(TimeOutTest, APauseFreezesTheMenusWaitBeforeTheIntro) {
    open(scenes::Menu);
    click("Canvas/Playbtn");
    click("Canvas/GOBUTTON");
    // Sets the clock directly, without TimeOut, so the frozen wait is shown to depend on the time
    // scale alone.
    current().time().timeScale = 0;
    run(5);
    EXPECT_TRUE(has("Menu"));
    current().time().timeScale = 1;
    run(2.1f);
    EXPECT_TRUE(has("Intro"));
}

} // namespace
} // namespace nl
