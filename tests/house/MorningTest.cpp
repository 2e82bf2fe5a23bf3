// Fair mornings in the real house: for a while after the player gets control, on day 1 and after
// a lost day, nothing sees or reaches a player who stands still at the start. The quiet time is
// longer at the easy levels; at the two hardest the ghost is quick enough to shorten it.
#include "bot/GameRecord.h"
#include "game/enemies/ChasingEnemy.h"
#include "game/enemies/WispethAI.h"
#include "game/flow/DaysManager.h"
#include "game/menus/SettingsKeys.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshSystem.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>
#include <map>

namespace nl {
namespace {

constexpr float kFrame = 1.f / 60.f;
// The day cycle's timeline: on day 1 the player gets control at 8.6 s and the enemies move from
// 8.8 s; after a lost day the enemies are switched on at 10 s and the player gets control at
// 18.6 s, so they walk for 8.6 s before the player can.
constexpr float kFirstControl = 8.6f;
constexpr float kNewDayControl = 18.6f;
constexpr float kHeadStart = 8.6f;
// A chase carried over from the lost day starts again when the enemies are switched on and
// lasts 15 s.
constexpr float kCarriedChase = 15.f;
constexpr const char* kChasers[] = {"Muldra", "Grandpa", "NOS"};
// Where each chaser starts day 1, and where the day cycle puts it each later morning.
const struct {
    const char* name;
    const char* firstMorning;
    const char* laterMornings;
} kChaserMornings[] = {
    {"Muldra", "Enemies/Muldra", "SpawnPoints/MuldraSpawn"},
    {"Grandpa", "Enemies/Grandpa", "SpawnPoints/GrandpaSpawn"},
    {"NOS", "Enemies/NOS", "SpawnPoints/NosSpawn"},
};

struct Level {
    const char* name;
    int difficulty;
    float quiet;        // seconds after control in which nothing sees or reaches the start
    bool carriedChase;  // a chase carried over from the lost day cannot reach the start either
                        // (Practice has no chasers)
};

const Level kLevels[] = {
    {"Practice", 4, 30, false}, {"Easy", 0, 30, true},     {"Normal", 1, 20, true},
    {"Hard", 2, 20, true},     {"Extreme", 3, 12, false}, {"Nightmare", 5, 8, false},
};

class MorningTest : public ::testing::TestWithParam<Level> {
  protected:
    void SetUp() override {
        auto& settings = game.engine.settings();
        keys::Difficulty.write(settings, GetParam().difficulty);
        keys::MuldraSelector.write(settings, 0);
        keys::Nos.write(settings, 1);
        keys::Wispeth.write(settings, 1);
        house = &game.loadHouse();
        game.engine.frame(kFrame); // the scene setup applies the level as the house starts
        start = house->findPath("SpawnPoints/PlayerStart")->position();
        nav = house->system<NavMeshSystem>();
        ASSERT_TRUE(nav && nav->hasMesh());
    }

    float walk(Vec3 from) const { return nav->pathLength(from, start); }
    ChasingEnemy* chaser(const char* name) const {
        return house->findPath(std::string("Enemies/") + name)->get<ChasingEnemy>();
    }
    WispethAI* ghost() const { return house->findPath("Wispeth/Ghost")->get<WispethAI>(); }

    // Plays `seconds` of game time with no input; fails at the first frame in which an enemy
    // chases, the ghost drains the player or the day is lost.
    void standStill(float seconds, const char* when) {
        DaysManager* days = house->findPath("Days")->get<DaysManager>();
        const float day = days->DaysCounter;
        for (float t = 0; t < seconds; t += kFrame) {
            game.engine.frame(kFrame);
            for (const char* name : kChasers)
                ASSERT_FALSE(chaser(name)->chasing) << when << ": " << name << " chases at " << t << " s";
            ASSERT_EQ(ghost()->playerHealth, 100.f) << when << ": the ghost drains the player at " << t << " s";
            ASSERT_EQ(days->DaysCounter, day) << when << ": the day is lost at " << t << " s";
        }
    }

    test::GameFixture game;
    Scene* house = nullptr;
    NavMeshSystem* nav = nullptr;
    Vec3 start{0};
};

// A bound that holds whatever the patrol draws: even walking straight to the start, no enemy
// gets there in the quiet time, counted from when it may first move.
TEST_P(MorningTest, EveryEnemyStartsTheDayFartherFromTheStartThanItWalksInTheQuietTime) {
    const Level level = GetParam();
    const float moving = kHeadStart + level.quiet;
    for (const auto& enemy : kChaserMornings) {
        const ChasingEnemy* ai = chaser(enemy.name);
        for (const char* point : {enemy.firstMorning, enemy.laterMornings}) {
            const float distance = walk(house->findPath(point)->position());
            EXPECT_GT(distance, ai->walkSpeed * moving) << point;
            if (level.carriedChase) {
                EXPECT_GT(distance, ai->chaseSpeed * kCarriedChase) << point << " chasing";
            }
        }
    }
    // The ghost starts each morning at its morning position, or after draining the player at its
    // reset point; it walks to the player whenever it is not watched.
    for (const char* point : {"Wispeth/Ghost", "Wispeth/ResetPoint"})
        EXPECT_GT(walk(house->findPath(point)->position()), ghost()->m_speed * moving) << point;
}

TEST_P(MorningTest, APlayerStandingStillAtTheStartIsLeftAloneOnTheFirstDayAndAfterALostDay) {
    const float quiet = GetParam().quiet;
    standStill(kFirstControl + quiet, "day 1");
    house->findPath("Days")->get<DaysManager>()->startSequence("newDay");
    standStill(kNewDayControl + quiet, "day 2");
}

INSTANTIATE_TEST_SUITE_P(Levels, MorningTest, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.name); });

// Day 1's rounds spread through the house: no two chasers have a patrol point in the same room,
// so they do not come down the same stretch of corridor together.
TEST(MorningRounds, NoTwoChasersPatrolTheSameRoom) {
    test::GameFixture game;
    Scene& house = game.loadHouse();
    std::map<std::string, std::string> owner;
    for (const char* round : {"Patrols/MuldraRound", "Patrols/NosRound", "Patrols/GrandpaRound"})
        for (const SceneObject* point : house.findPath(round)->children()) {
            const std::string room = roomAt(point->position().x, point->position().z);
            const auto [it, fresh] = owner.emplace(room, round);
            EXPECT_TRUE(fresh || it->second == round) << point->path() << " in " << room << ", patrolled by " << it->second;
        }
}

} // namespace
} // namespace nl
