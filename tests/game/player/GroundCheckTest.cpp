/*
 * Checks when GroundCheck reports a landing: its callbacks and sound must fire on the change from
 * air to ground and not while it stays there. Most tests move a bare probe by hand above a floor
 * with its top at y = 0; the last lets a real player fall. A landing needs a frame in the air
 * first, which is why several tests step once before placing the probe.
 */
#include "game/player/GroundCheck.h"
#include "game/player/CharacterControl.h"
#include "platform/audio/SoundSource.h"
#include "tests/support/GameFixture.h"

namespace nl::test {
namespace {

// A floor whose top is at y = 0 and a probe with a 0.1 threshold (a 0.2 m ray).
const char* kProbeScene = R"({"objects": [
  {"name": "Floor", "position": [0, -0.5, 0], "components": [
     {"type": "BoxCollider", "fields": {"size": [20, 1, 20]}}]},
  {"name": "Land", "components": [{"type": "SoundSource", "fields": {"synth": {"preset": "thud"}}}]},
  {"name": "Probe", "position": [0, 1, 0], "components": [
     {"type": "GroundCheck", "fields": {"distanceThreshold": 0.1, "Groundchecksound": "Land"}}]}
]})";

struct ProbeFixture : ::testing::Test {
    GameFixture g;
    Scene* s = nullptr;
    GroundCheck* probe = nullptr;
    SoundSource* sound = nullptr;
    int landings = 0;

    // Runs no frame, so a test can still place the probe before its first check.
    void load(const std::string& json = kProbeScene) {
        s = g.load(json);
        ASSERT_NE(s, nullptr);
        probe = s->find("Probe")->get<GroundCheck>();
        sound = s->find("Land")->get<SoundSource>();
        // Counts the landings for all the tests here; the returned handle is dropped because this
        // callback stays for good.
        probe->addGrounded([this] { ++landings; });
    }
    void SetUp() override { load(); }
    void placeAt(float height) { s->find("Probe")->setPosition({0, height, 0}); }
};

TEST_F(ProbeFixture, LandingPlaysTheSoundAndCallsBackOnce) {
    g.frames(1);
    EXPECT_FALSE(probe->isGrounded);
    EXPECT_FALSE(sound->isPlaying());
    placeAt(0.05f);
    g.frames(1);
    EXPECT_TRUE(probe->isGrounded);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_EQ(landings, 1);
    // Silenced by hand so that a second landing in the next frames would be heard.
    sound->stop();
    g.frames(3);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_EQ(landings, 1);
}

// Placed before the first frame: the probe becomes grounded without having been in the air, so
// there is neither sound nor callback.
TEST_F(ProbeFixture, StartingOnTheGroundIsNoLanding) {
    placeAt(0);
    g.frames(2);
    EXPECT_TRUE(probe->isGrounded);
    EXPECT_EQ(landings, 0);
    EXPECT_FALSE(sound->isPlaying());
}

// A threshold of 0.1 gives a ray of 0.2: a height of 0.19 still reaches the floor and 0.25 does
// not.
TEST_F(ProbeFixture, TheRayIsTwiceTheThreshold) {
    const std::pair<float, bool> cases[] = {
        {0.0f, true}, {0.15f, true}, {0.19f, true}, {0.25f, false}};
    for (const auto& [height, grounded] : cases) {
        SCOPED_TRACE(height);
        placeAt(height);
        g.frames(1);
        EXPECT_EQ(probe->isGrounded, grounded);
    }
}

TEST_F(ProbeFixture, RemovedCallbacksAreNotCalled) {
    const size_t extra = probe->addGrounded([this] { landings += 10; });
    probe->removeGrounded(extra);
    // A handle that was never given out is ignored.
    probe->removeGrounded(99);
    g.frames(1);
    placeAt(0);
    g.frames(1);
    // The removed callback would have made this 11.
    EXPECT_EQ(landings, 1);
}

// Removing one callback must not shift the handle of another.
TEST_F(ProbeFixture, RemovingTwoCallbacksRemovesExactlyThoseTwo) {
    // The weights 1, 10 and 100 make the sum tell which callbacks ran. If removing the first moved
    // the others down, the second removal would hit the wrong one and the sum would not be 100.
    int calls = 0;
    const auto first = probe->addGrounded([&] { calls += 1; });
    const auto second = probe->addGrounded([&] { calls += 10; });
    probe->addGrounded([&] { calls += 100; });
    probe->removeGrounded(first);
    probe->removeGrounded(second);
    g.frames(1);
    placeAt(0);
    g.frames(1);
    EXPECT_EQ(calls, 100);
    EXPECT_EQ(landings, 1);
}

// Within a step the callbacks come first, then the sound, then the record of being grounded.
// Ending at the sound leaves the probe counted as airborne, so each of the three frames is a
// landing again.
TEST_F(ProbeFixture, WithoutTheSoundTheLandingIsNeverRecorded) {
    probe->Groundchecksound.clear();
    g.frames(1);
    placeAt(0);
    g.frames(3);
    EXPECT_FALSE(probe->isGrounded); // the step ended at the sound
    EXPECT_EQ(landings, 3);
    EXPECT_EQ(g.logged("reference 'Groundchecksound' is not set"), 1);
}

// The probe sits at the foot of the player's own capsule, which must not count as ground;
// otherwise it would be grounded while still in the air.
TEST(GroundCheck, FallingPlayerLandsOnceWithItsOwnCapsuleAround) {
    GameFixture g;
    Scene* s = g.load(R"({"objects": [
      {"name": "Floor", "position": [0, -0.5, 0], "components": [
         {"type": "BoxCollider", "fields": {"size": [20, 1, 20]}}]},
      {"name": "Land", "components": [{"type": "SoundSource", "fields": {"synth": {"preset": "thud"}}}]},
      {"name": "Player", "position": [0, 2, 0], "components": [
         {"type": "CharacterCapsule", "fields": {"radius": 0.4, "height": 2, "center": [0, 1, 0]}},
         {"type": "CharacterControl", "fields": {"gravity": 20, "canMove": false}},
         {"type": "GroundCheck", "fields": {"distanceThreshold": 0.1, "Groundchecksound": "Land"}}]}
    ]})");
    ASSERT_NE(s, nullptr);
    auto& probe = *s->find("Player")->get<GroundCheck>();
    auto& sound = *s->find("Land")->get<SoundSource>();
    int landings = 0;
    probe.addGrounded([&] { ++landings; });
    g.frames(2);
    EXPECT_FALSE(probe.isGrounded);
    // A 2 m fall at gravity 20 takes about 0.45 s, some 23 frames, so 60 is ample and keeps a
    // missed landing from looping forever.
    for (int i = 0; i < 60 && !probe.isGrounded; ++i)
        g.frames(1);
    EXPECT_TRUE(probe.isGrounded);
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_LT(s->find("Player")->position().y, 0.2f); // the probe reaches below the capsule
    g.frames(10);
    EXPECT_NEAR(s->find("Player")->position().y, 0, 0.05f);
    // Settling the rest of the way must not count as a second landing.
    EXPECT_TRUE(probe.isGrounded);
    EXPECT_EQ(landings, 1);
}

} // namespace
} // namespace nl::test
