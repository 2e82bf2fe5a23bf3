/*
 * Puts an enemy into the state a shot leaves it in and checks how its respawn controller brings it
 * back. The KnockOut helper opens the scene at a chosen difficulty, switches the enemy off and
 * sets EnemyOnOf, after which the controller counts in EnemyTimer. The tests then run game time up
 * to and past the expected return and look at the enemy, its agent and the limp body.
 */
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/GrandpaRespawn.h"
#include "game/enemies/NosRespawn.h"
#include "game/menus/SettingsKeys.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace nl::test {
namespace {

// One controller per enemy, a spawn point each and a limp body copy of each lying about.
const std::string kRespawn = R"json(,
  {"name": "Respawn", "children": [
    {"name": "Muldra", "position": [-15, 0, -5], "components": [{"type": "EnemySpawner", "fields": {
       "Muldra": "Enemies/Muldra", "MuldraAI": "Enemies/Muldra:Muldra", "SpawnPoint": "Respawn/Muldra",
       "AI": "Enemies/Muldra:NavAgent"}}]},
    {"name": "Grandpa", "position": [-14, 0, -5], "components": [{"type": "GrandpaRespawn", "fields": {
       "Grandpa": "Enemies/Grandpa", "GrandpaAI": "Enemies/Grandpa:Grandpa", "SpawnPoint": "Respawn/Grandpa",
       "AI": "Enemies/Grandpa:NavAgent"}}]},
    {"name": "NOS", "position": [-13, 0, -5], "components": [{"type": "NosRespawn", "fields": {
       "Nos": "Enemies/NOS", "NOSai": "Enemies/NOS:NOS", "SpawnPoint": "Respawn/NOS",
       "AI": "Enemies/NOS:NavAgent"}}]}]},
  {"name": "ragdollmuldra(Clone)"}, {"name": "ragdollgrandpa(Clone)"}, {"name": "ragdollNos(Clone)"})json";

// Coarser than kEnemyFrame to keep the long waits cheap: 120 s take 2400 frames instead of 6000.
constexpr float kStep = 1.f / 20.f;

struct KnockOut : EnemyWorld {
    KnockOut(const std::string& who, int difficulty) {
        enemyName = who;
        // The level is written before the scene is opened, so it is in place for whatever reads it
        // during loading or the first frame.
        keys::Difficulty.write(g.engine.settings(), difficulty);
        // Opening also runs one frame, so the enemy has been active before it is switched off
        // below. The player stands about 38 m away.
        open(who, "[-10, 0, -8]", "[17, 0, 19]", kRespawn);
        controller = at("Respawn/" + who).get<RespawnController>();
        // What the shot leaves behind.
        enemy().chasing = false;
        at("Enemies/" + who).setActive(false);
        // This starts the count; the controller clears it again when the enemy returns.
        controller->EnemyOnOf = true;
        shotAt = now();
    }
    bool back() const { return at("Enemies/" + enemyName).activeSelf(); }
    RespawnController* controller = nullptr;
    double shotAt = 0;
};

// The names must match the copies placed by kRespawn. They are spelled out because the body of NOS
// is written "Nos", so the enemy's name cannot simply be inserted.
const char* bodyOf(const std::string& who) {
    return who == "Muldra" ? "ragdollmuldra(Clone)" : who == "Grandpa" ? "ragdollgrandpa(Clone)" : "ragdollNos(Clone)";
}

TEST(Respawn, TheEnemyIsBackPatrollingAtItsSpawnPointAfterTheLevelsKnockOutTime) {
    struct Case {
        const char* who;
        int difficulty;
        double seconds;
    };
    // Level 4 is left out because the enemy does not return on it; it has a test of its own below.
    for (const Case c : {Case{"Muldra", 0, 120}, Case{"Muldra", 1, 90}, Case{"Muldra", 2, 60},
                         Case{"Muldra", 3, 30}, Case{"Muldra", 5, 15}, Case{"Grandpa", 5, 15},
                         Case{"NOS", 3, 30}}) {
        SCOPED_TRACE(std::string(c.who) + " at level " + std::to_string(c.difficulty));
        KnockOut k(c.who, c.difficulty);
        // The two runs bracket the return: for 15 s the enemy must still be gone at 14.9 s and be
        // back by 15.2 s.
        k.runFor(c.seconds - 0.1, kStep);
        EXPECT_FALSE(k.back());
        EXPECT_TRUE(k.controller->EnemyOnOf);
        EXPECT_NE(k.scene->find(bodyOf(c.who)), nullptr);
        k.runFor(0.3, kStep);
        ASSERT_TRUE(k.back());
        EXPECT_FALSE(k.controller->EnemyOnOf);
        EXPECT_EQ(k.controller->EnemyTimer, 0);
        EXPECT_TRUE(k.enemy().enabled());
        EXPECT_TRUE(k.agent().enabled());
        EXPECT_TRUE(k.enemy().walking);
        EXPECT_LT(glm::distance(k.at(std::string("Enemies/") + c.who).position(),
                                k.at(std::string("Respawn/") + c.who).position()), 0.1f);
        EXPECT_EQ(k.scene->find(bodyOf(c.who)), nullptr) << "the body copy is cleared away";
    }
}

TEST(Respawn, OnPracticeAKnockedOutEnemyNeverComesBack) {
    KnockOut k("Muldra", 4);
    // Well beyond the longest wait of the other levels, 120 s. The timer check below shows that
    // the controller kept counting all the while and was not merely idle.
    k.runFor(200, 0.1f);
    EXPECT_FALSE(k.back());
    EXPECT_TRUE(k.controller->EnemyOnOf);
    EXPECT_GT(k.controller->EnemyTimer, 199);
}

TEST(Respawn, WhileCountingTheAgentIsHeldOffEvenIfTheDayCycleSwitchesTheEnemyOn) {
    KnockOut k("Muldra", 2);
    k.runFor(5, kStep);
    // Five seconds into a 60 s knock-out, enemy and agent are switched on from outside; a single
    // step must be enough for the controller to turn the agent off again.
    k.at("Enemies/Muldra").setActive(true);
    k.agent().setEnabled(true);
    k.runFor(kStep, kStep);
    EXPECT_FALSE(k.agent().enabled());
    k.runFor(5, kStep);
    EXPECT_LT(glm::distance(k.at("Enemies/Muldra").position(), Vec3(-10, 0, -8)), 0.1f) << "stands still";
}

TEST(Respawn, AnEnemyLuredBeforeTheShotRunsToTheLureOnceBack) {
    KnockOut k("Muldra", 5);
    // Set while the enemy is inactive, so the flag has to survive both the wait and the respawn
    // for the lure to be followed.
    k.enemyAs<LuredEnemy>().goitem = true;
    k.at("Lure").setPosition(Vec3(-12, 0, 0));
    k.runFor(15.3, kStep);
    ASSERT_TRUE(k.back());
    // Ten fine frames after the return give the enemy time to pick its destination and speed.
    k.runFor(0.2);
    EXPECT_EQ(k.enemy().dest, k.at("Lure").position());
    EXPECT_EQ(k.agent().speed, k.enemy().chaseSpeed);
}

} // namespace
} // namespace nl::test
