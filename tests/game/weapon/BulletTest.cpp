/*
 * Fires single bullets down the shooting range and checks what ends their flight: a hit on certain
 * tags, or old age. load() builds a fresh scene around one tagged target, and fire() spawns the
 * bullet template directly, so the gun and its cooldown play no part. The tests then step frames
 * of 1/50 s and look the clones up by name, so their frame counts depend on the lives and sizes
 * set in WeaponScene.h.
 */
#include "game/weapon/Bullet.h"
#include "platform/physics/PhysicsBody.h"
#include "tests/game/weapon/WeaponScene.h"
#include "tests/support/GameFixture.h"

namespace nl::test {
namespace {

struct BulletFixture : ::testing::Test {
    GameFixture g;
    Scene* s = nullptr;

    // The range with a 2 x 2 m target tagged `tag` 3 m ahead of the gun; Muldra steps aside.
    void load(const std::string& tag) {
        s = g.load(rangeScene(R"({"name": "Target", "tag": ")" + tag +
                              R"(", "position": [0, 1, 3], "components": [
            {"type": "BoxCollider", "fields": {"size": [2, 2, 0.2]}}]})"));
        ASSERT_NE(s, nullptr);
        s->findPath("Muldra")->setPosition({5, 0, 6});
        g.frames(1);
    }
    void fire(Vec3 velocity = {0, 0, 10}) {
        SceneObject& bullet = s->spawn(*s->findTemplate("Bullet"), {0, 1, 0.6f}, Quat(1, 0, 0, 0));
        bullet.get<PhysicsBody>()->setVelocity(velocity);
    }
};

TEST_F(BulletFixture, ExplodesOnWallsDoorsFloorsThePlayerAndEnemiesOnly) {
    struct Case {
        const char* tag;
        bool explodes;
    };
    // The door tags are tried at their edges: Door1 and Door12 explode, while Door0, Door13 and a
    // bare Door do not.
    const Case cases[] = {{"other", true},     {"Untagged", true},  {"Player", true},
                          {"Door1", true},     {"Door7", true},     {"Door12", true},
                          {"muldra", true},    {"granpa", true},    {"CosmicExplosion", true},
                          {"Maniac", true},    {"ground", true},    {"Door13", false},
                          {"Door0", false},    {"Door", false},     {"Battery", false},
                          {"bullet", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        load(c.tag);
        fire();
        // The bullet touches after about 11 frames and the explosion lives for 25, so at frame 20
        // it can still be found.
        g.frames(20); // 2.4 m to the target at 10 m/s, then a few frames more
        const SceneObject* bullet = s->find("Bullet(Clone)");
        const SceneObject* explosion = s->find("CosmicExplosion(Clone)");
        EXPECT_EQ(explosion != nullptr, c.explodes);
        EXPECT_EQ(bullet == nullptr, c.explodes);
        if (c.explodes) {
            // The target's near face is at 2.9, less the bullet's radius of 0.1.
            EXPECT_NEAR(explosion->position().z, 2.8f, 0.3f);
        }
    }
}

TEST_F(BulletFixture, ABulletBouncingOffAnItemExplodesAtItsNextWallAndEachExplosionEnds) {
    load("Battery");
    fire({0, 0, 10});
    g.frames(20);
    ASSERT_NE(s->find("Bullet(Clone)"), nullptr);
    // Back from the item towards the gun's side: the next thing it meets is the floor.
    s->find("Bullet(Clone)")->get<PhysicsBody>()->setVelocity({0, -8, 0});
    // 0.9 m down to the floor at 0.16 m a frame takes about 6 frames.
    g.frames(10);
    ASSERT_NE(s->find("CosmicExplosion(Clone)"), nullptr);
    EXPECT_EQ(s->find("Bullet(Clone)"), nullptr);
    EXPECT_EQ(s->findAllWithTag("CosmicExplosion").size(), 1u);
    g.frames(26); // life 0.5 s
    EXPECT_EQ(s->find("CosmicExplosion(Clone)"), nullptr);
}

TEST_F(BulletFixture, AnUntouchedBulletRemovesItselfAfterItsLife) {
    load("Battery");
    s->findPath("Target")->setActive(false);
    fire({0, 10, 0}); // straight up
    // 148 frames are 2.96 s, just short of the 3 s life; the four after them make 3.04 s.
    g.frames(50 * 3 - 2);
    EXPECT_NE(s->find("Bullet(Clone)"), nullptr);
    g.frames(4);
    EXPECT_EQ(s->find("Bullet(Clone)"), nullptr);
    EXPECT_EQ(s->find("CosmicExplosion(Clone)"), nullptr);
}

} // namespace
} // namespace nl::test
