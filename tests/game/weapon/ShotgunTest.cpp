/*
 * Tests the gun's firing cycle through its shoot button: the shot, the swapped buttons, the
 * half-second blocker and the five-second cooldown that ends with a pip. Each test starts from a
 * fresh range and presses the button object directly, which works even while it is hidden. Times
 * are counted in frames of 1/50 s, so 25 frames are the blocker's time and 250 the cooldown.
 */
#include "game/weapon/Shotgun.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/ui/UiButton.h"
#include "tests/game/weapon/WeaponScene.h"
#include "tests/support/GameFixture.h"

#include <vector>

namespace nl::test {
namespace {

struct ShotgunFixture : ::testing::Test {
    GameFixture g;
    Scene* s = nullptr;

    void SetUp() override {
        s = g.load(rangeScene());
        ASSERT_NE(s, nullptr);
        g.frames(1);
    }
    bool active(const char* path) { return s->findPath(path)->activeSelf(); }
    void pressShoot() { s->findPath("CanShoot")->get<UiButton>()->press(); }
};

TEST_F(ShotgunFixture, HammeringTheButtonFiresOnceEveryFiveSeconds) {
    std::vector<double> shots;
    bool bulletBefore = false;
    for (int frame = 0; frame < 50 * 12; ++frame) {
        pressShoot();
        const bool bullet = s->find("Bullet(Clone)") != nullptr;
        // Counts a shot only when a bullet appears after a frame without one. This works because a
        // bullet lives at most 3 s and is gone before the next shot.
        if (bullet && !bulletBefore)
            shots.push_back(s->time().time);
        bulletBefore = bullet;
        g.frames(1);
    }
    ASSERT_EQ(shots.size(), 3u);
    // One frame of 0.02 s, plus a little for rounding.
    EXPECT_NEAR(shots[1] - shots[0], 5.0, 0.021);
    EXPECT_NEAR(shots[2] - shots[1], 5.0, 0.021);
}

TEST_F(ShotgunFixture, AShotSwapsTheButtonsUntilPipAndBlocksForHalfASecond) {
    pressShoot();
    EXPECT_FALSE(active("CanShoot"));
    EXPECT_TRUE(active("CantShoot"));
    EXPECT_FALSE(active("Blocker"));
    g.frames(1);
    EXPECT_EQ(s->findPath("Gun")->get<Animator>()->currentState(), "Loading");
    EXPECT_EQ(s->findPath("Arms")->get<Animator>()->currentState(), "Shoot");
    g.frames(25);
    EXPECT_TRUE(active("Blocker"));
    EXPECT_FALSE(s->findPath("Pip")->get<SoundSource>()->isPlaying());
    // 1 + 25 + 222 = 248 frames or 4.96 s, still cooling down; four more make 5.04 s.
    g.frames(5 * 50 - 28);
    EXPECT_TRUE(active("CantShoot"));
    g.frames(4);
    EXPECT_TRUE(active("CanShoot"));
    EXPECT_FALSE(active("CantShoot"));
    EXPECT_TRUE(s->findPath("Pip")->get<SoundSource>()->isPlaying());
}

TEST_F(ShotgunFixture, TheBulletLeavesTheMuzzleAtBulletSpeedAlongItsAxis) {
    s->findPath("Gun")->setEulerAngles({0, 90, 0}); // aim along +x, away from the enemy
    s->findPath("Gun")->get<Shotgun>()->bulletSpeed = 20;
    pressShoot();
    g.frames(5);
    const SceneObject* bullet = s->find("Bullet(Clone)");
    ASSERT_NE(bullet, nullptr);
    // The muzzle's 0.6 m offset has turned onto +x with the gun. Five frames at 20 m/s add 2 m, so
    // x is 2.6.
    EXPECT_NEAR(bullet->position().x, 0.6f + 20 * 5 / 50.f, 0.05f);
    EXPECT_NEAR(bullet->position().z, 0, 0.01f);
}

TEST_F(ShotgunFixture, AGunPutAwayWhileCoolingDownFinishesTheCooldownWhenTakenUpAgain) {
    struct Case {
        int awayAt, backAt; // frames after the shot
        int readyAt;        // first frame after the shot with the live button shown
    };
    // Away and back within the cooldown: ready on time. Back after it: ready at once. Away
    // within the blocker's half second: the blocker too is back once the gun is.
    for (const Case c : {Case{50, 100, 250}, Case{50, 400, 401}, Case{10, 20, 250}}) {
        SCOPED_TRACE(c.awayAt);
        // Loads a new scene, so no cooldown carries over from the case before.
        SetUp();
        pressShoot();
        int readyAt = -1;
        for (int frame = 1; frame <= 450 && readyAt < 0; ++frame) {
            g.frames(1);
            // Switched after the frame has run: with backAt 400 the gun first runs again in frame
            // 401, finds its 250 frames already past and is ready there.
            s->findPath("Gun")->setActive(frame < c.awayAt || frame >= c.backAt);
            if (active("CanShoot"))
                readyAt = frame;
        }
        EXPECT_NEAR(readyAt, c.readyAt, 1);
        EXPECT_FALSE(active("CantShoot"));
        EXPECT_TRUE(active("Blocker"));
        EXPECT_TRUE(s->findPath("Pip")->get<SoundSource>()->isPlaying());
    }
}

} // namespace
} // namespace nl::test
