#include "game/enemies/EnemySpawner.h"
#include "game/enemies/Muldra.h"
#include "game/menus/SettingsKeys.h"
#include "platform/animation/Animator.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/ui/UiButton.h"
#include "tests/game/weapon/WeaponScene.h"
#include "tests/support/GameFixture.h"

namespace nl::test {
namespace {

struct KnockOutFixture : ::testing::Test {
    GameFixture g;
    Scene* s = nullptr;

    void load(const std::string& extra = "") {
        s = g.load(rangeScene(extra));
        ASSERT_NE(s, nullptr);
        g.frames(1);
    }
    Muldra& muldra() { return *s->findPath("Muldra")->get<Muldra>(); }
    EnemySpawner& spawner() { return *s->findPath("Spawner")->get<EnemySpawner>(); }
    void shoot() { s->findPath("CanShoot")->get<UiButton>()->press(); }
};

TEST_F(KnockOutFixture, AShotLeavesALimpBodyWhereTheEnemyStoodAndStartsItsRespawn) {
    load();
    muldra().chasing = true;
    shoot();
    g.frames(40);
    EXPECT_FALSE(s->findPath("Muldra")->activeSelf());
    EXPECT_FALSE(muldra().chasing);
    EXPECT_TRUE(spawner().EnemyOnOf);
    const SceneObject* body = s->find("ragdollmuldra(Clone)");
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->position().z, 6, 0.5f);
    // The shot goes on to the wall; the enemy, being off, is not knocked out twice.
    int copies = 0;
    for (SceneObject* root : s->roots())
        copies += root->name() == "ragdollmuldra(Clone)";
    EXPECT_EQ(copies, 1);
}

TEST_F(KnockOutFixture, TheExplosionOfANearbyImpactKnocksOutTheSameWay) {
    // A pillar 1 m in front of the enemy, off its line: the bullet never reaches the enemy.
    load(R"({"name": "Pillar", "tag": "other", "position": [1.2, 1, 5], "components": [
        {"type": "BoxCollider", "fields": {"size": [0.4, 2, 0.4]}}]})");
    s->findPath("Gun")->setEulerAngles({0, glm::degrees(std::atan2(1.2f, 5.f)), 0});
    shoot();
    g.frames(40);
    EXPECT_NE(s->find("CosmicExplosion(Clone)"), nullptr);
    EXPECT_FALSE(s->findPath("Muldra")->activeSelf());
    EXPECT_NE(s->find("ragdollmuldra(Clone)"), nullptr);
    EXPECT_TRUE(spawner().EnemyOnOf);
}

TEST_F(KnockOutFixture, TheCountdownStateFollowsTheDifficultyAndPracticeShowsNone) {
    struct Case {
        int level;
        const char* state;
    };
    for (const Case c : {Case{0, "1"}, Case{1, "2"}, Case{2, "3"}, Case{3, "4"}, Case{5, "13"},
                         Case{4, "none"}, Case{9, "none"}}) {
        SCOPED_TRACE(c.level);
        keys::Difficulty.write(g.engine.settings(), c.level);
        load();
        shoot();
        g.frames(40);
        EXPECT_FALSE(s->findPath("Muldra")->activeSelf());
        EXPECT_EQ(s->findPath("Countdown")->get<Animator>()->currentState(), c.state);
    }
}

} // namespace
} // namespace nl::test
