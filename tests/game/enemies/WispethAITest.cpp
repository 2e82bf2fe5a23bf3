/*
 * Plays short scenes with a ghost and a player and checks how the ghost stalks, freezes, drains
 * health, retreats and finally catches. Tests steer through the player's yaw, the shelter flags or
 * a bullet, run a counted number of frames, then read the ghost's position and health, the sounds
 * and the look limit. The expected amounts are worked out from frames of 0.02 s, so another frame
 * length would break them.
 */
#include "game/enemies/WispethAI.h"
#include "game/enemies/WispethRaycast.h"
#include "game/flow/DaysManager.h"
#include "game/player/CharacterControl.h"
#include "game/player/CrouchBlock.h"
#include "game/player/HidePlayer.h"
#include "game/player/Lookat.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Colliders.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiImage.h"
#include "tests/game/enemies/GhostScene.h"
#include "tests/support/GameFixture.h"

#include <functional>

namespace nl::test {
namespace {

struct GhostFixture : ::testing::Test {
    GameFixture g;
    Scene* s = nullptr;
    WispethAI* ghost = nullptr;

    // Points s and ghost at a newly loaded scene, so a test that calls this again starts from the
    // scene's own values and must fetch its objects anew. One frame has already run when it
    // returns.
    void load(const std::string& extra = "") {
        s = g.load(ghostScene(extra));
        ASSERT_NE(s, nullptr);
        ghost = s->findPath("Wispeth")->get<WispethAI>();
        g.frames(1);
    }
    void SetUp() override { load(); }
    SceneObject& player() { return *s->findPath("Player"); }
    Vec3 ghostAt() { return s->findPath("Wispeth")->position(); }
    void lookAway() { player().setEulerAngles({0, 180, 0}); }
    void lookAtGhost() { player().setEulerAngles({0, 0, 0}); }
    CharacterControl& control() { return *player().get<CharacterControl>(); }
    bool watching() { return player().get<Lookat>()->enabled(); }
    bool shaking() { return s->findPath("Shaker")->get<Animator>()->getBool("Shake"); }
    SoundSource& sound(const char* path) { return *s->findPath(path)->get<SoundSource>(); }
    // Turns seconds into whole frames at 50 per second; the added half rounds to the nearest, so
    // 0.3 s gives 15 frames.
    void seconds(float t) { g.frames(static_cast<int>(t * 50 + 0.5f)); }
};

// Stalking and being watched ----------------------------------------------------------------

TEST_F(GhostFixture, UnseenItWalksTowardsThePlayerFromItsResetPoint) {
    lookAway();
    g.frames(1);
    EXPECT_NEAR(ghostAt().z, 13, 0.01f) << "the first release sends it to the reset point";
    seconds(2.5f);
    const float before = ghostAt().z;
    seconds(2);
    // The ghost must cover more than 2.5 m in these two seconds, an average above 1.25 m/s.
    EXPECT_LT(ghostAt().z, before - 2.5f);
    EXPECT_FLOAT_EQ(ghost->playerHealth, 100);
    EXPECT_FALSE(watching());
    EXPECT_EQ(control().lookXLimit, 80);
}

TEST_F(GhostFixture, OnScreenAndInSightItFreezesScreamsOnceAndDrains) {
    lookAway();
    seconds(3);
    lookAtGhost();
    // Two frames, because the sight ray reports the ghost one frame after the camera has it on
    // screen.
    g.frames(2);
    const Vec3 frozenAt = ghostAt();
    EXPECT_TRUE(sound("Jumpscare").isPlaying());
    EXPECT_TRUE(watching());
    EXPECT_EQ(control().lookXLimit, 0);
    EXPECT_TRUE(shaking());
    EXPECT_TRUE(s->findPath("Static")->activeSelf());
    // Stopped by hand, so that a sound playing a second later could only be a second scream.
    sound("Jumpscare").stop();
    seconds(1);
    EXPECT_FALSE(sound("Jumpscare").isPlaying()) << "once per sighting";
    EXPECT_NEAR(glm::length(ghostAt() - frozenAt), 0, 0.05f);
    // The two frames above and the 50 of this second make 52 frames, or 1.04 s: at 10 per second
    // about 89.6 is left.
    EXPECT_NEAR(ghost->playerHealth, 100 - 10 * 1.04f, 0.5f);
    EXPECT_GT(ghost->staticAmount, 0.4f);
    EXPECT_GT(sound("StaticSound").volume(), 0.4f);
    EXPECT_GT(s->findPath("Static")->get<UiImage>()->color.a, 0.4f);
    // Looking away and back is a new sighting with its own scream.
    lookAway();
    g.frames(2);
    lookAtGhost();
    g.frames(2);
    EXPECT_TRUE(sound("Jumpscare").isPlaying());
}

TEST_F(GhostFixture, NeitherOnScreenBehindAWallNorInSightBehindTheCameraDrains) {
    // Each case meets just one of the two conditions for a sighting. The wall stands between
    // player and ghost and reaches from the floor to 2.5 m.
    struct Case {
        const char* name;
        bool wall;
        float yaw;
    };
    for (const Case c : {Case{"on screen behind a wall", true, 0}, Case{"in sight behind the camera", false, 180}}) {
        SCOPED_TRACE(c.name);
        load(c.wall ? R"({"name": "Wall", "position": [0, 1.25, 5], "components": [
            {"type": "BoxCollider", "fields": {"size": [6, 2.5, 0.2]}}]})"
                    : "");
        player().setEulerAngles({0, c.yaw, 0});
        const float start = ghostAt().z;
        seconds(4);
        EXPECT_FLOAT_EQ(ghost->playerHealth, 100);
        EXPECT_FALSE(watching());
        EXPECT_EQ(ghost->token4, 0);
        EXPECT_LT(ghostAt().z, start) << "it keeps walking";
    }
}

TEST_F(GhostFixture, HealthDrainsAtTheLevelsRateAndRecoversOnceLookedAway) {
    for (const float rate : {10.f, 20.f, 30.f, 50.f, 60.f}) {
        SCOPED_TRACE(rate);
        load();
        ghost->healthDecreaseRate = rate;
        seconds(1);
        // The first frame sees the ghost before the sight ray has: 49 frames of draining.
        EXPECT_NEAR(ghost->playerHealth, 100 - rate * 0.98f, rate * 0.03f);
    }
    seconds(0.3f); // 60 per second: 100 health is gone after 1.67 s
    // Goes on with the last pass of the loop, at rate 60: 65 frames, 64 of them draining, take
    // 76.8, just past the 75 asked for here.
    EXPECT_LE(ghost->playerHealth, 100 - 60 * 1.25f);
    ghost->healthDecreaseRate = 10;
    load();
    seconds(2);
    const float drained = ghost->playerHealth;
    lookAway();
    g.frames(1);
    EXPECT_NEAR(ghostAt().z, 13, 0.01f) << "looking away sends it back once";
    seconds(0.5f);
    // One frame and then 25 more make 0.52 s, worth 10.4 at 20 per second. Two seconds drained
    // about 20, so health is still short of 100 and the cap can't hide a wrong rate.
    EXPECT_NEAR(ghost->playerHealth, drained + 20 * 0.52f, 0.5f);
    seconds(2);
    EXPECT_FLOAT_EQ(ghost->playerHealth, 100);
    EXPECT_FLOAT_EQ(ghost->staticAmount, 0);
    EXPECT_FALSE(shaking());
    EXPECT_EQ(control().lookXLimit, 80);
}

TEST_F(GhostFixture, HidingOrLyingInACrouchHoleKeepsItAtTheResetPoint) {
    const std::pair<const char*, std::function<void(Scene&, bool)>> shelters[] = {
        {"hiding place", [](Scene& sc, bool on) { sc.findPath("Hide2")->get<HidePlayer>()->hiding = on; }},
        {"crouch hole", [](Scene& sc, bool on) { sc.findPath("Hole5")->get<CrouchBlock>()->Inhole = on; }}};
    for (const auto& [name, shelter] : shelters) {
        SCOPED_TRACE(name);
        load();
        lookAway();
        seconds(4);
        // The ghost must have left z 13 first, or finding it there after taking shelter would
        // prove nothing.
        ASSERT_LT(ghostAt().z, 12.5f);
        shelter(*s, true);
        g.frames(1);
        EXPECT_NEAR(ghostAt().z, 13, 0.01f);
        seconds(4);
        EXPECT_NEAR(ghostAt().z, 13, 0.05f) << "it stays there while the player does";
        shelter(*s, false);
        seconds(4);
        EXPECT_LT(ghostAt().z, 12.f);
    }
}

TEST_F(GhostFixture, AShotDrivesItBackScreamingAndReleasesTheView) {
    seconds(1);
    ASSERT_TRUE(watching());
    SceneObject& bullet = s->createObject("Bullet(Clone)");
    bullet.setTag("bullet");
    // The bullet starts 1.5 m in front of the ghost and flies at 10 m/s without falling, so it
    // arrives within about 0.15 s, half of the 15 frames run below.
    bullet.setPosition(ghostAt() + Vec3(0, 1, -1.5f));
    bullet.add<SphereCollider>().radius = 0.1f;
    bullet.add<PhysicsBody>().useGravity = false;
    bullet.get<PhysicsBody>()->setVelocity({0, 0, 10});
    g.frames(15);
    EXPECT_TRUE(sound("Scream").isPlaying());
    // The wide tolerance leaves room for what the ghost walks in the frames after the hit.
    EXPECT_NEAR(ghostAt().z, 13, 0.3f);
    EXPECT_FALSE(watching());
    // A shot leaves the limit at 75, while looking away in the tests above gives 80.
    EXPECT_EQ(control().lookXLimit, 75);
    EXPECT_FALSE(shaking());
}

TEST_F(GhostFixture, HealthZeroThrowsTheJumpscareRigAndStartsANewDay) {
    ghost->healthDecreaseRate = 60;
    int frames = 0;
    // The cap of 200 frames stops the loop if health never falls. At 60 per second a frame takes
    // 1.2, so about 84 draining frames are enough.
    while (ghost->playerHealth > 0 && frames++ < 200)
        g.frames(1);
    ASSERT_LE(ghost->playerHealth, 0);
    // The new day raises the counter from 1 as soon as it starts, so no further frame is needed.
    EXPECT_EQ(s->findPath("Days")->get<DaysManager>()->DaysCounter, 2);
    EXPECT_TRUE(s->findPath("JSRig")->activeSelf());
    EXPECT_FALSE(s->findPath("JSRig")->get<PhysicsBody>()->isKinematic);
    EXPECT_TRUE(s->findPath("JSRig/JSCam")->get<Camera>()->enabled());
    EXPECT_FALSE(watching());
    EXPECT_EQ(control().lookXLimit, 75);
    EXPECT_NEAR(ghostAt().z, 13, 0.01f);
}

} // namespace
} // namespace nl::test
