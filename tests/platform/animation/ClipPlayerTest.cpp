/*
 * Drives a ClipPlayer in fixed time steps and reads the result back as the yaw of the object that
 * carries it. The fixture loads a one-shot clip and a looping one; a test starts one by name,
 * moves time on with seconds() and checks the playing state and the pose. Both clips turn at a
 * steady rate, so the yaw tells how far the clip has run.
 */
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/Animation.h"
#include "tests/platform/animation/AnimationTestSupport.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

using test::turnY;
using test::yawOf;

// A power of two is exact in float, so frame times add up without rounding drift.
constexpr float kDt = 1.f / 64;

class ClipPlayerTest : public ::testing::Test {
protected:
    ClipPlayerTest() {
        installAnimation(t.engine);
        trap = &t.scene().createObject("BearTrap");
        player = &trap->add<ClipPlayer>();
        player->clips = {turnY("Beartrap", 0, 60, 0.5f), turnY("Spin", 0, 90, 1, true)};
    }
    // Rounds to the nearest whole frame: 0.25 s gives 16 frames, 0.1 s gives 6 (from 6.4).
    void seconds(float s) { t.frames(static_cast<int>(s / kDt + 0.5f), kDt); }

    test::TestEngine t;
    SceneObject* trap = nullptr;
    ClipPlayer* player = nullptr;
};

TEST_F(ClipPlayerTest, PlaysAClipToItsEndAndStops) {
    EXPECT_FALSE(player->isPlaying());
    player->play("Beartrap");
    EXPECT_TRUE(player->isPlaying("Beartrap"));
    seconds(0.25f);
    EXPECT_NEAR(yawOf(*trap), 30, 1e-3f);
    // The clip has 0.25 s left, so this runs past its end and must hold 60, not overshoot.
    seconds(0.5f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(yawOf(*trap), 60, 1e-3f) << "the end pose is written";
}

TEST_F(ClipPlayerTest, PlayRestartsAndStopKeepsThePose) {
    player->play("Spin");
    seconds(0.5f);
    player->play("Spin");
    // Counted from the restart, 0.25 s of 90 degrees per second is 22.5; without the restart it
    // would be 67.5.
    seconds(0.25f);
    EXPECT_NEAR(yawOf(*trap), 22.5f, 1e-3f);
    player->stop();
    seconds(0.25f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(yawOf(*trap), 22.5f, 1e-3f);
}

TEST_F(ClipPlayerTest, ALoopingClipWrapsUntilStopped) {
    player->play("Spin");
    seconds(1.25f);
    EXPECT_TRUE(player->isPlaying("Spin"));
    EXPECT_NEAR(yawOf(*trap), 22.5f, 1e-3f);
}

TEST_F(ClipPlayerTest, DisablingStopsTheClip) {
    player->play("Spin");
    seconds(0.25f);
    player->setEnabled(false);
    seconds(0.25f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(yawOf(*trap), 22.5f, 1e-3f);
    player->setEnabled(true);
    seconds(0.25f);
    EXPECT_NEAR(yawOf(*trap), 22.5f, 1e-3f) << "enabling does not resume by itself";
}

TEST_F(ClipPlayerTest, AnUnknownClipWarnsOnce) {
    player->play("NOS_Atack");
    player->play("NOS_Atack");
    seconds(0.1f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(t.logged("BearTrap: ClipPlayer: unknown clip \"NOS_Atack\""), 1);
}

} // namespace
} // namespace nl
