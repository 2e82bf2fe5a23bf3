// The lever cutscene: ten seconds of the cutscene camera with a skip button that appears after
// the first second, and control back at the end or on skip.
#include "game/flow/CutsceneManager.h"
#include "game/player/handObjectMoves.h"
#include "tests/game/flow/CutsceneScene.h"
#include "tests/support/MenuScene.h"

namespace nl {
namespace {

// Times count from t0, which startCutscene takes just before it triggers the manager.
class CutsceneManagerTest : public test::MenuScene, public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(load(test::kCutsceneScene, test::kCutsceneFile), nullptr);
        frames(1, kFrame);
    }
    double now() { return current().time().time; }
    void startCutscene() {
        t0 = now();
        get<CutsceneManager>("Cutscene").OnTask();
    }
    // The small margin absorbs rounding in the summed frame times, which could otherwise cost one
    // frame too many.
    void runTo(double seconds) {
        while (now() < t0 + seconds - 1e-6)
            frames(1, kFrame);
    }
    bool handEnabled() { return get<handObjectMoves>("Hand").enabled(); }
    // Checks both sides of the switch: what belongs to the cutscene is on exactly when the
    // player's things are off.
    void expectPlaying(bool cutscene) {
        EXPECT_EQ(shown("CutsceneCanvas/SkipButton"), cutscene);
        EXPECT_EQ(shown("Cutscene/Camera"), cutscene);
        for (const char* p : {"Player", "Canvas", "Canvas/SettingsButton", "Canvas/CrouchStandController",
                              "Canvas/DropButtons", "Enemies"})
            EXPECT_EQ(shown(p), !cutscene) << p;
        EXPECT_EQ(handEnabled(), !cutscene);
    }

    double t0 = 0;
};

TEST_F(CutsceneManagerTest, RunsTenSecondsAfterAOneSecondLeadIn) {
    startCutscene();
    // Enemies and hand go off at once, a second before the player and the interface do.
    EXPECT_FALSE(shown("Enemies"));
    EXPECT_FALSE(handEnabled());
    runTo(0.95);
    EXPECT_FALSE(shown("CutsceneCanvas/SkipButton")) << "no skipping before the camera is on";
    EXPECT_TRUE(shown("Player"));
    runTo(1.05);
    expectPlaying(true);
    // Checks 0.05 s either side of a switch pin it down: on at 1 s, off at 11 s.
    runTo(10.95);
    expectPlaying(true);
    runTo(11.05);
    expectPlaying(false);
}

TEST_F(CutsceneManagerTest, SkippingGivesControlBackAtOnceAndTheLateEndChangesNothing) {
    startCutscene();
    runTo(5);
    click("CutsceneCanvas/SkipButton");
    expectPlaying(false);
    // Runs past 11 s, when the unskipped cutscene would have ended.
    runTo(11.05);
    expectPlaying(false);
}

} // namespace
} // namespace nl
