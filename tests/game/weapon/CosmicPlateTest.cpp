/*
 * Checks three things that react to being hit: a plate that comes loose, a panel that sounds, and
 * a trigger volume that removes an object. SetUp adds all three to the shooting range, far enough
 * apart in x that each test disturbs just its own. The shots come from fireAt(), which spawns the
 * bullet template by itself, while the catcher is set off by a crate that begins to fall as soon
 * as the scene runs.
 */
#include "game/weapon/BulletController.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/PhysicsBody.h"
#include "tests/game/weapon/WeaponScene.h"
#include "tests/support/GameFixture.h"

namespace nl::test {
namespace {

// The range with the shot plate 3 m ahead (facing the gun), a panel that says "failed" while
// its Bullet object is on, and a bullet catcher on the floor 2 m to the side.
struct PlateFixture : ::testing::Test {
    GameFixture g;
    Scene* s = nullptr;

    void SetUp() override {
        s = g.load(rangeScene(R"(
          {"name": "Plate", "tag": "Plate", "position": [0, 1, 3], "rotation": [0, 180, 0], "components": [
             {"type": "BoxCollider", "fields": {"size": [0.6, 0.6, 0.05]}},
             {"type": "PhysicsBody", "fields": {"isKinematic": true, "mass": 1}},
             {"type": "CosmicPlate", "fields": {"Plate": "Plate"}}]},
          {"name": "Panel", "position": [3, 1, 3], "components": [
             {"type": "BoxCollider", "fields": {"size": [0.6, 0.6, 0.05]}},
             {"type": "SoundSource", "fields": {"synth": {"preset": "thud"}}},
             {"type": "PManager", "fields": {"Failed": "Panel", "Bullet": "PanelArmed"}}]},
          {"name": "PanelArmed"},
          {"name": "Catcher", "position": [-3, 0.5, 3], "components": [
             {"type": "BoxCollider", "fields": {"size": [1, 1, 1], "isTrigger": true}},
             {"type": "BulletController", "fields": {"Bullet": "Stray"}}]},
          {"name": "Stray"},
          {"name": "Crate", "tag": "other", "position": [-3, 2.5, 3], "components": [
             {"type": "BoxCollider", "fields": {"size": [0.4, 0.4, 0.4]}}, {"type": "PhysicsBody"}]})"));
        ASSERT_NE(s, nullptr);
        s->findPath("Muldra")->setActive(false);
        g.frames(1);
    }
    void fireAt(Vec3 target) {
        // Starting 2 m short of the target at 0.2 m a frame, the bullet arrives after about 10
        // frames, well within the 25 the tests wait.
        const Vec3 from = target - Vec3(0, 0, 2);
        SceneObject& b = s->spawn(*s->findTemplate("Bullet"), from, Quat(1, 0, 0, 0));
        b.get<PhysicsBody>()->setVelocity({0, 0, 10});
    }
};

TEST_F(PlateFixture, AShotReleasesThePlateWhichNoLongerCountsAsATarget) {
    fireAt({0, 1, 3});
    g.frames(25);
    SceneObject& plate = *s->findPath("Plate");
    EXPECT_FALSE(plate.get<PhysicsBody>()->isKinematic);
    EXPECT_EQ(plate.tag(), "Untagged");
    g.frames(25);
    EXPECT_GT(plate.position().z, 3.05f) << "pushed back, away from its forward face";
}

TEST_F(PlateFixture, ThePanelSoundsOnlyWhileItsBulletObjectIsOn) {
    // The unarmed shot goes first, so a thud still sounding from the armed one cannot spoil its
    // check.
    for (const bool armed : {false, true}) {
        SCOPED_TRACE(armed);
        s->findPath("PanelArmed")->setActive(armed);
        fireAt({3, 1, 3});
        g.frames(25);
        EXPECT_EQ(s->findPath("Panel")->get<SoundSource>()->isPlaying(), armed);
    }
}

TEST_F(PlateFixture, TheCatcherRemovesItsBulletWhenSomethingHardFallsIn) {
    // The crate's underside starts at 2.3 m and the trigger's top is at 1 m, so it has 1.3 m to
    // fall before it enters.
    g.frames(50);
    EXPECT_EQ(s->find("Stray"), nullptr);
    EXPECT_TRUE(s->findPath("Catcher")->get<BulletController>()->BulletGone);
}

} // namespace
} // namespace nl::test
