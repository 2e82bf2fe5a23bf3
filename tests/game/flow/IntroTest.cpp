// The intro scene: the third chaser's timed attack (Intro), the black cover lifted after its
// delay (FadeDuration), and both ways into the house: the skip button (Skip) and the timer.
#include "game/flow/FadeDuration.h"
#include "game/flow/Intro.h"
#include "game/flow/Skip.h"
#include "game/menus/Scenes.h"
#include "game/menus/WaitIntro.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/GraphicsQuality.h"
#include "tests/support/MenuScene.h"

namespace nl {
namespace {

// Opens the intro afresh for each test and steers it by the scene's own clock, so the times in the
// tests are seconds since the scene began.
class IntroTest : public test::MenuScene, public ::testing::Test {
  protected:
    void SetUp() override {
        // Cleared before the scene opens, so the count of 1 read later must come from the intro
        // starting.
        services.quality.setVSyncCount(0);
        open(scenes::Intro);
    }
    double now() { return current().time().time; }
    // Steps whole frames, so it can end up to one frame past the target, and does nothing if that
    // time has already gone by.
    void runTo(double seconds) {
        while (now() < seconds)
            frames(1, kFrame);
    }
};

TEST_F(IntroTest, StartingSetsVerticalSyncAndTheAttackPlaysAt34Seconds) {
    EXPECT_EQ(services.quality.vSyncCount(), 1);
    runTo(2.2);
    EXPECT_TRUE(get<SoundSource>("IntroNOS/Step").isPlaying()) << "its steps come up the corridor";
    // The attack is bracketed: nothing of it at 34.1, all of it at 34.4. The Animator is on before
    // and off after, since the ClipPlayer then poses the figure.
    runTo(34.1);
    EXPECT_FALSE(get<ClipPlayer>("IntroNOS").isPlaying("NOS_Attack"));
    EXPECT_FALSE(shown("IntroNOS/Scream"));
    EXPECT_TRUE(get<Animator>("IntroNOS").enabled());
    runTo(34.4);
    EXPECT_TRUE(get<ClipPlayer>("IntroNOS").isPlaying("NOS_Attack"));
    EXPECT_FALSE(get<Animator>("IntroNOS").enabled());
    EXPECT_TRUE(get<SoundSource>("IntroNOS/Scream").isPlaying()) << "the lunge screams";
}

TEST_F(IntroTest, TheBlackCoverLiftsAfterItsDelayAndStaysOff) {
    const float delay = get<FadeDuration>("Intro").delayBeforeLoading;
    runTo(delay - 0.1);
    EXPECT_TRUE(shown("Canvas/Black"));
    runTo(delay + 0.1);
    EXPECT_FALSE(shown("Canvas/Black"));
    // Switching the cover on again shows that the hiding is repeated after the delay: one frame is
    // enough to remove it.
    at("Canvas/Black").setActive(true);
    frames(1, kFrame);
    EXPECT_FALSE(shown("Canvas/Black"));
}

TEST_F(IntroTest, SkippingBeforeTheAttackLoadsTheHouseWithoutIt) {
    runTo(10);
    click("Canvas/SkipButton");
    EXPECT_TRUE(has("House"));
}

TEST_F(IntroTest, SkipCoversTheScreenInTheFrameItLoadsTheHouse) {
    get<Skip>("Intro").skip();
    current().frame(kFrame); // the scene's own frame: the engine loads only after it
    EXPECT_EQ(get<Animator>("Canvas/SkipCover").currentState(), "Blacks");
    EXPECT_TRUE(shown("Canvas/SkipCover/Cover"));
    frames(1, kFrame);
    EXPECT_TRUE(has("House"));
}

TEST_F(IntroTest, TheTimerLoadsTheHouseAfterTheAttack) {
    const float delay = get<WaitIntro>("Intro").delayBeforeLoading;
    // The attack starts near 34.2, so the delay must exceed 35.2 to leave at least a second of it
    // on screen.
    EXPECT_GT(delay, 34.2f + 1.f) << "the attack is seen before the house loads";
    runTo(delay - 0.1);
    ASSERT_TRUE(has("Intro"));
    // Starting about 0.1 s before the delay, this ends about 0.1 s after it, which brackets the
    // load.
    run(0.2f);
    EXPECT_TRUE(has("House"));
}

} // namespace
} // namespace nl
