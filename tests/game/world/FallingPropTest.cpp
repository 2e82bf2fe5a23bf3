/*
 * Checks props that react to touch, and the turning sky, in the shared world scene. Each prop is
 * hit in its own way: pictures by small bodies from throwAt(), the vase by moving the player into
 * it, the canes by falling on different floors. Sounds are the main evidence, so tests stop a
 * sound or wait before the next hit to make sure they hear a new one.
 */
#include "game/player/CharacterControl.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/RenderWorld.h"
#include "tests/game/world/WorldScene.h"
#include "tests/support/GameFixture.h"

#include <set>

namespace nl::test {
namespace {

struct PropFixture : ::testing::Test {
    GameFixture g;
    Scene* s = nullptr;

    void SetUp() override {
        s = g.load(worldScene());
        ASSERT_NE(s, nullptr);
        g.frames(1);
    }
    SoundSource& sound(const char* path) { return *s->findPath(path)->get<SoundSource>(); }
    // A small body tagged `tag` flying at `target` from 1.5 m in front of it.
    void throwAt(const char* tag, Vec3 target) {
        // The name is the same each time, so a test removes the old body before it throws another
        // and looks it up.
        SceneObject& o = s->createObject("Thrown");
        o.setTag(tag);
        o.setPosition(target - Vec3(0, 0, 1.5f));
        o.add<SphereCollider>().radius = 0.08f;
        auto& body = o.add<PhysicsBody>();
        // Without gravity it keeps to a straight line and covers the 1.5 m in about 8 frames, well
        // within the 20 the tests wait.
        body.useGravity = false;
        body.setVelocity({0, 0, 10});
    }
};

TEST_F(PropFixture, APictureShotTwiceFallsAndSoundsTwiceAndNothingElseMovesIt) {
    throwAt("Battery", {0, 1.5f, 5});
    g.frames(20);
    EXPECT_TRUE(s->findPath("Picture")->get<PhysicsBody>()->isKinematic);
    EXPECT_FALSE(sound("Picture").isPlaying());
    s->remove(*s->find("Thrown"));
    throwAt("bullet", {0, 1.5f, 5});
    g.frames(20);
    EXPECT_FALSE(s->findPath("Picture")->get<PhysicsBody>()->isKinematic);
    EXPECT_TRUE(sound("Picture").isPlaying());
    // Silenced here, so the last check can only pass on a new hit.
    sound("Picture").stop();
    s->remove(*s->find("Thrown"));
    // Two seconds to drop from 1.5 m and come to rest before it is hit again.
    g.frames(100);
    EXPECT_LT(s->findPath("Picture")->position().y, 0.5f) << "it fell";
    throwAt("CosmicExplosion", s->findPath("Picture")->position() + Vec3(0, 0.02f, 0));
    g.frames(20);
    EXPECT_TRUE(sound("Picture").isPlaying()) << "every hit sounds";
}

TEST_F(PropFixture, AVaseFallsWhenThePlayerBumpsItAndSoundsAgainOnEachBump) {
    // Moves the player into the vase, notes whether it sounds, then silences it and steps away.
    // Both are needed for the next bump: a new contact, and no sound left over from this one.
    auto bump = [&] {
        s->findPath("Player")->setPosition({-2.5f, 0, 0});
        g.frames(3);
        const bool heard = sound("Vase").isPlaying();
        sound("Vase").stop();
        s->findPath("Player")->setPosition({0, 0, 0});
        g.frames(3);
        return heard;
    };
    EXPECT_TRUE(bump());
    EXPECT_FALSE(s->findPath("Vase")->get<PhysicsBody>()->isKinematic);
    g.frames(50);
    EXPECT_TRUE(bump());
}

TEST_F(PropFixture, TheSkyTurnsWithGameTime) {
    g.frames(100);
    const RenderWorld& world = *s->system<RenderWorld>();
    EXPECT_NEAR(world.skyFloat("_Rotation"), static_cast<float>(s->time().time) * 2, 0.05f);
    // The sky turns by 2 a second, about 4.04 after 101 frames. This also rules out a clock stuck
    // at zero, which would satisfy the check above.
    EXPECT_GT(world.skyFloat("_Rotation"), 3.9f);
}

TEST_F(PropFixture, AProppedCaneKnocksByFloorKindAndTheBodySoundWaitsForPlayerGone) {
    // Replaces the last ']' of the scene text, the end of its objects array, with more objects and
    // a new ']'. The scene from SetUp() is not used in this test.
    s = g.load(worldScene().replace(worldScene().rfind(']'), 1, R"(,
      {"name": "Stone", "tag": "other", "position": [5, 0.1, 5], "components": [
         {"type": "BoxCollider", "fields": {"size": [2, 0.2, 2]}}]},
      {"name": "FloorSound", "components": [{"type": "SoundSource", "fields": {"synth": {"preset": "footstepWood"}}}]},
      {"name": "GrassSound", "components": [{"type": "SoundSource", "fields": {"synth": {"preset": "footstepGrass"}}}]},
      {"name": "Body", "components": [{"type": "SoundSource", "fields": {"synth": {"preset": "thud"}}}]},
      {"name": "Cane", "position": [5, 1, 5], "components": [
         {"type": "BoxCollider", "fields": {"size": [0.05, 0.9, 0.05]}}, {"type": "PhysicsBody"},
         {"type": "Batorcane", "fields": {"HitSoundfloor": "FloorSound", "HitSoundgrass": "GrassSound"}},
         {"type": "playerdiesound", "fields": {"Player": "Player", "HitSound": "Body"}}]},
      {"name": "Cane2", "position": [-8, 1, -8], "components": [
         {"type": "BoxCollider", "fields": {"size": [0.05, 0.9, 0.05]}}, {"type": "PhysicsBody"},
         {"type": "Batorcane", "fields": {"HitSoundfloor": "FloorSound", "HitSoundgrass": "GrassSound"}}]}])"));
    ASSERT_NE(s, nullptr);
    // The second cane lands on this floor, and the tag is what makes it knock as on grass.
    s->findPath("Floor")->setTag("ground");
    // Which of the sounds start within 40 frames.
    auto heard = [&] {
        std::set<std::string> out;
        // The canes have about half a metre or less to fall, so both land within these 0.8 s.
        // Sampling each frame catches knocks that end early.
        for (int i = 0; i < 40; ++i) {
            g.frames(1);
            for (const char* name : {"FloorSound", "GrassSound", "Body"})
                if (sound(name).isPlaying())
                    out.insert(name);
        }
        return out;
    };
    EXPECT_EQ(heard(), (std::set<std::string>{"FloorSound", "GrassSound"}))
        << "the first cane lands on stone, the second on grass; PlayerGone is clear";
    s->findPath("Player")->get<CharacterControl>()->PlayerGone = true;
    // Lifted so that it lands once more, now with PlayerGone set. The second cane stays down, so
    // its grass sound is not asked for below.
    s->findPath("Cane")->setPosition({5, 1, 5});
    const std::set<std::string> second = heard();
    EXPECT_TRUE(second.count("Body") && second.count("FloorSound"));
}

} // namespace
} // namespace nl::test
