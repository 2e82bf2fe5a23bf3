/*
 * Covers how an enemy decides what to do: see and chase the player, follow a lure, or patrol
 * between nine points with a rest at each. Tests load a scene, override the fields that matter,
 * step frames and read back the flags, destination and agent speed. The positions decide which
 * behaviour is reached: 20 m apart the player is in sight, while about 38 m apart only patrols and
 * lures remain. Where a test needs its changes in place before the first decision, it opens the
 * scene with a final 0 and plays the first frame itself.
 */
#include "game/enemies/Grandpa.h"
#include "game/enemies/Muldra.h"
#include "game/enemies/NOS.h"
#include "platform/animation/MomSkin.h"
#include "tests/game/enemies/EnemyFixture.h"

#include <array>

namespace nl::test {
namespace {

// Player and enemy far apart on open floor, the enemy standing still while it chases, so the
// player stays in view as long as a test likes.
class Chase : public ::testing::Test, public EnemyWorld {
  protected:
    void SetUp() override {
        open("Muldra", "[0, 0, -10]", "[0, 0, 10]");
        // Standing still keeps the enemy 20 m away, so no catch can end a test that runs for many
        // seconds.
        enemy().chaseSpeed = 0;
    }
};

TEST_F(Chase, APlayerInViewIsChasedForFifteenSecondsThenAgainAtOnceAndTheVoiceFollows) {
    ASSERT_TRUE(enemy().chasing) << "seen in the first frame";
    EXPECT_TRUE(at("Enemies/Muldra").get<MomSkin>()->enabled());
    const double began = now();
    ASSERT_TRUE(runUntil([&] { return !enemy().chasing; }, 16));
    const double ended = now();
    // The end is only noticed at a frame boundary, hence the tolerance of one and a half frames.
    EXPECT_NEAR(ended - began, 15, 1.5 * kEnemyFrame);
    frame();
    EXPECT_TRUE(enemy().chasing) << "a new chase in the very next frame";
    EXPECT_EQ(voicePlaying(), 0);
    // Runs up to one frame short of five seconds after the first chase ended, whatever time has
    // already passed. The two frames after it cross the mark.
    runFor(ended + 5 - now() - kEnemyFrame);
    EXPECT_EQ(voicePlaying(), 0) << "not before 5 s";
    runFor(2 * kEnemyFrame);
    EXPECT_GE(voicePlaying(), 1) << "a voice 5 s after the first chase ended";
    EXPECT_LE(voicePlaying(), 4);
    EXPECT_TRUE(enemy().chasing);
}

TEST_F(Chase, HidingUnderABedFifteenMetresAwayEndsTheChaseAndTheEnemyWalksOnAfterFiveSeconds) {
    // Remembered before hiding, to show that the enemy later resumes its patrol towards the same
    // point and does not draw a new one.
    SceneObject* oldPoint = enemy().currentDest.get();
    bed(1).Hide();
    frame();
    EXPECT_FALSE(enemy().chasing) << "ended in that frame";
    EXPECT_EQ(agent().speed, 0);
    runFor(4.9);
    EXPECT_FALSE(enemy().walking);
    EXPECT_EQ(agent().speed, 0) << "stands for 5 s";
    runFor(0.2);
    EXPECT_TRUE(enemy().walking);
    EXPECT_EQ(enemy().currentDest.get(), oldPoint);
    EXPECT_EQ(agent().speed, enemy().walkSpeed);
    EXPECT_FALSE(enemy().chasing);
}

TEST_F(Chase, TheCatchDistanceIsHalfAMetreWithThePlayerInAnyCrouchHole) {
    // Holes are numbered from 1, so the pass with n = 0 leaves every flag off. Later passes set
    // one flag and clear the one before it: with n = 3 only hole 3 is on.
    for (int n = 0; n <= 5; ++n) {
        SCOPED_TRACE(n);
        for (int h = 1; h <= 5; ++h)
            hole(h).Inhole = h == n;
        frame();
        EXPECT_EQ(enemy().catchDistance, n == 0 ? 2.5f : 0.5f);
    }
}

TEST_F(Chase, ALureDuringAChaseIsClearedInTheSameFrame) {
    enemyAs<Muldra>().goitem = true;
    frame();
    EXPECT_FALSE(enemyAs<Muldra>().goitem);
    EXPECT_TRUE(enemy().chasing);
    // The chase wins over the lure, so the destination is the player and not the lure point.
    EXPECT_EQ(enemy().dest, at("Player").position());
}

// The sight ray runs level at eye height: a wall stops it, a table below it does not.
TEST(Sight, AWallBlocksTheRayATableBelowItDoesNot) {
    struct Case {
        const char* name;
        const char* size;
        bool seen;
    };
    // The wall is centred at 2 m and 4 m high, so it covers 0 to 4 m. The table is centred at 0.6
    // m and 1.2 m high, so its top is at 1.2 m and the ray passes over it. A null size puts
    // nothing between the two.
    for (const Case c : {Case{"open floor", nullptr, true}, Case{"wall", "[12, 4, 0.3]", false},
                         Case{"table", "[12, 1.2, 1]", true}}) {
        SCOPED_TRACE(c.name);
        EnemyWorld t;
        const std::string extra =
            c.size ? std::string(R"(, {"name": "Between", "position": [0, )") +
                         (c.seen ? "0.6" : "2") +
                         R"(, 0], "components": [{"type": "BoxCollider", "fields": {"size": )" +
                         c.size + R"(, "navigation": "blocking"}}]})"
                   : "";
        t.enemyName = "Muldra";
        t.g.engine.setScene(t.g.engine.createScene("empty"));
        t.scene = t.g.load(enemyScene("Muldra", "[0, 0, -8]", "[0, 0, 8]", extra));
        ASSERT_NE(t.scene, nullptr);
        t.frame();
        EXPECT_EQ(t.enemy().chasing, c.seen);
    }
}

TEST(Sight, APlayerBeyondTheRayIsNotSeenOneWithinIs) {
    // With the enemy at z = -10 the centres are 31 m and 29 m apart, one on each side of the 30 m
    // sight length.
    for (const auto& [playerZ, seen] : {std::pair{21.0f, false}, std::pair{19.0f, true}}) {
        SCOPED_TRACE(playerZ);
        EnemyWorld t;
        t.scene = t.g.load(enemyScene("Muldra", "[0, 0, -10]", "[0, 0, " + std::to_string(playerZ) + "]"));
        ASSERT_NE(t.scene, nullptr);
        t.frame();
        // The capsule's near side is 0.3 m closer than its centre line.
        EXPECT_EQ(t.enemy().chasing, seen);
    }
}

// A player far out of the ray's reach, so the enemy only patrols.
constexpr const char* kFarPlayer = "[17, 0, 19]";
constexpr const char* kFarEnemy = "[-10, 0, -8]";
// The same place as kFarEnemy, as a vector for placing lures relative to the enemy. The two must
// be changed together.
const Vec3 kFarEnemyAt{-10, 0, -8};

std::string navPosition(int n) { return "[" + std::to_string(navX(n)) + ", 0, -15]"; }

TEST(Patrol, ARestOfFiveSecondsAtAPointThenOnToTheNextOfTheVariantsCycle) {
    struct Case {
        const char* enemy;
        int from, to;
    };
    // The cases pin where each cycle wraps. Muldra goes on from 9 to 1 and NOS includes point 9,
    // while Grandpa turns back to 1 after 8 and, if already at 9, stays there.
    for (const Case c : {Case{"Muldra", 7, 8}, Case{"Muldra", 9, 1}, Case{"NOS", 8, 9},
                         Case{"Grandpa", 8, 1}, Case{"Grandpa", 9, 9}}) {
        SCOPED_TRACE(std::string(c.enemy) + " at nav" + std::to_string(c.from));
        EnemyWorld t;
        t.open(c.enemy, navPosition(c.from), kFarPlayer, "", 0);
        t.frame();
        // Set after the first frame, so that the randomly drawn first point cannot replace it. The
        // enemy already stands on this point and so arrives at once.
        t.enemy().currentDest.set(&t.nav(c.from));
        t.runFor(0.2);
        EXPECT_TRUE(t.enemy().WaitingForWalk) << "resting";
        EXPECT_EQ(t.agent().speed, 0);
        // Five seconds have now passed since the destination was set, but the rest began slightly
        // later and must still be on; 0.3 s more takes it past the end.
        t.runFor(4.8);
        EXPECT_TRUE(t.enemy().WaitingForWalk) << "still resting before 5 s";
        t.runFor(0.3);
        EXPECT_FALSE(t.enemy().WaitingForWalk);
        EXPECT_TRUE(t.enemy().walking);
        EXPECT_EQ(t.enemy().currentDest.get(), &t.nav(c.to));
        EXPECT_TRUE(t.enemy().WaitingToPatrol);
    }
}

TEST(Patrol, TheEnemyWalksToTheNextPointAndRestsThere) {
    EnemyWorld t;
    t.open("Muldra", navPosition(7), kFarPlayer, "", 0);
    t.frame();
    t.enemy().currentDest.set(&t.nav(7));
    t.runFor(5.3);
    ASSERT_EQ(t.enemy().currentDest.get(), &t.nav(8));
    ASSERT_TRUE(t.runUntil([&] { return t.enemy().WaitingForWalk; }, 12));
    EXPECT_LE(glm::distance(t.at("Enemies/Muldra").position(), t.nav(8).position()), 1.2f);
    // About 5 s of rest plus the 6 s without an arrival test: a second rest before 11.2 s would
    // mean the enemy took its starting point for the next one.
    EXPECT_GE(t.now(), 5.2 + 6) << "no arrival test during the 6 s after leaving a point";
}

TEST(Patrol, WalkWithinAMetreOfTwoPointsTakesTheHigherOnesSuccessor) {
    EnemyWorld t;
    t.open("Muldra", navPosition(2), kFarPlayer, "", 0);
    // Point 3 now lies 0.8 m from point 2, where the enemy stands, so both are within the metre.
    // Point 3 wins and its successor is 4.
    t.nav(3).setPosition(t.nav(2).position() + Vec3(0.8f, 0, 0));
    t.frame();
    t.enemy().Walk();
    EXPECT_EQ(t.enemy().currentDest.get(), &t.nav(4));
}

TEST(Patrol, WalkNearNoPointKeepsTheOldDestination) {
    EnemyWorld t;
    t.open("Muldra", kFarEnemy, kFarPlayer);
    // The points lie at z = -15 and the enemy at z = -8, so none is closer than 7 m.
    SceneObject* before = t.enemy().currentDest.get();
    t.enemy().Walk();
    EXPECT_EQ(t.enemy().currentDest.get(), before);
    EXPECT_TRUE(t.enemy().walking);
}

// Chi-squared with 8 degrees of freedom stays below 26.12 in 999 of 1000 fair runs.
TEST(Patrol, TheFirstPointIsEachOfTheNineWithTheSameChance) {
    EnemyWorld t;
    t.open("Muldra", kFarEnemy, kFarPlayer);
    constexpr int kDraws = 18000;
    std::array<int, 9> counts{};
    for (int i = 0; i < kDraws; ++i) {
        t.enemy().RandomNav();
        const int n = static_cast<int>(t.enemy().number);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 18);
        // Two neighbouring numbers lead to each point: 1 and 2 to the first, 17 and 18 to the
        // ninth. The counter index below pairs them the same way, from 0 to 8.
        ASSERT_EQ(t.enemy().currentDest.get(), &t.nav((n + 1) / 2));
        ++counts[static_cast<size_t>((n - 1) / 2)];
    }
    double chi2 = 0;
    // 2000 draws are expected per point. A point drawn 2100 times would add 100 * 100 / 2000 = 5
    // to the sum.
    const double expected = kDraws / 9.0;
    for (int c : counts)
        chi2 += (c - expected) * (c - expected) / expected;
    EXPECT_LT(chi2, 26.12);
}

TEST(Lure, ALureWithinTheStoppingDistanceEndsAtOnceAndTheEnemyWalksOnAfterFiveSeconds) {
    for (const char* who : {"Muldra", "NOS"}) {
        SCOPED_TRACE(who);
        EnemyWorld t;
        t.open(who, kFarEnemy, kFarPlayer);
        t.at("Lure").setPosition(t.at(std::string("Enemies/") + who).position() + Vec3(0.2f, 0, 0));
        // Fetched through the shared base type, so one test body serves both enemies that can be
        // lured.
        auto& lured = *t.at(std::string("Enemies/") + who).get<LuredEnemy>();
        lured.goitem = true;
        t.frame();
        EXPECT_FALSE(lured.goitem);
        EXPECT_EQ(t.agent().speed, 0);
        EXPECT_TRUE(t.enemy().searching);
        t.runFor(4.9);
        EXPECT_FALSE(t.enemy().walking);
        t.runFor(0.2);
        EXPECT_TRUE(t.enemy().walking);
        EXPECT_GE(t.voicePlaying(), 1);
    }
}

TEST(Lure, ALuredEnemyRunsToTheLurePointAndGrandpaIsNeverLured) {
    EnemyWorld t;
    t.open("Muldra", kFarEnemy, kFarPlayer);
    t.at("Lure").setPosition(kFarEnemyAt + Vec3(6, 0, 0));
    t.enemyAs<Muldra>().goitem = true;
    t.frame();
    EXPECT_EQ(t.enemy().detectionDistance, 35) << "Muldra listens further while lured";
    EXPECT_EQ(t.agent().speed, t.enemy().chaseSpeed);
    EXPECT_TRUE(t.anim().isTriggerSet("sprint"));
    ASSERT_TRUE(t.runUntil([&] { return !t.enemyAs<Muldra>().goitem; }, 6));
    EXPECT_LE(glm::distance(t.at("Enemies/Muldra").position(), kFarEnemyAt + Vec3(6, 0, 0)), 2.f);
    // Checked on the types: Grandpa has no lure base at all. The extra parentheses keep the macro
    // from splitting its argument at the comma.
    EXPECT_FALSE((std::is_base_of_v<LuredEnemy, Grandpa>));
}

TEST(Lure, NosKeepsItsSightLengthWhileLured) {
    EnemyWorld t;
    t.open("NOS", kFarEnemy, kFarPlayer);
    t.at("Lure").setPosition(kFarEnemyAt + Vec3(6, 0, 0));
    t.enemyAs<NOS>().goitem = true;
    t.frame();
    EXPECT_EQ(t.enemy().detectionDistance, 30);
}

TEST(Variants, GrandpaSensesAPlayerWithinTwoMetresBehindAWallUnlessInACrouchHole) {
    struct Case {
        const char* enemy;
        bool inHole, chases;
    };
    const std::string wall = R"(, {"name": "Wall", "position": [0, 2, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [6, 4, 0.2], "navigation": "blocking"}}]})";
    for (const Case c : {Case{"Grandpa", false, true}, Case{"Grandpa", true, false},
                         Case{"Muldra", false, false}}) {
        SCOPED_TRACE(std::string(c.enemy) + (c.inHole ? " hole" : ""));
        EnemyWorld t;
        // 1.8 m apart with the wall in between, so sight cannot explain a chase. Muldra in the
        // same place shows that the sensing is Grandpa's own.
        t.open(c.enemy, "[0, 0, -0.9]", "[0, 0, 0.9]", wall, 0);
        t.hole(3).Inhole = c.inHole;
        t.frame();
        EXPECT_EQ(t.enemy().chasing, c.chases);
    }
}

TEST(Variants, NosRestsWithTheIdleSightStepUntilItsFirstChase) {
    EnemyWorld t;
    t.open("NOS", kFarEnemy, kFarPlayer);
    EXPECT_FALSE(t.enemy().searching) << "keeps its scene value";
    // The same positions with Muldra, whose flag is on after opening, show that the difference
    // comes from the variant.
    EnemyWorld m;
    m.open("Muldra", kFarEnemy, kFarPlayer);
    EXPECT_TRUE(m.enemy().searching);
}

TEST(Surroundings, TheSightLengthFollowsThePlayersPlace) {
    EnemyWorld t;
    t.open("Muldra", kFarEnemy, kFarPlayer);
    auto& place = *t.at("Surroundings").get<PITIO>();
    place.Outside = true;
    t.frame();
    EXPECT_EQ(t.enemy().detectionDistance, 40);
    // Outside stays on, so the drop from 40 to 30 shows which flag takes precedence.
    place.Inside = true;
    t.frame();
    EXPECT_EQ(t.enemy().detectionDistance, 30) << "inside wins";
}

// Each reference the decision step uses ends that frame's step where it is used; nothing
// crashes and the report names the field.
TEST(MissingReference, EndsTheDecisionStepAtItsPointOfUse) {
    const char* fields[] = {"player",         "nav1",           "nav5",          "nav9",
                            "Itemlastseen",   "CrouchBlocker1", "CrouchBlocker5", "HideScript",
                            "HideScript2",    "HideScript3Car", "Manager",        "MomSkin",
                            "ai",             "aiAnim"};
    for (const char* field : fields) {
        SCOPED_TRACE(field);
        std::string text = enemyScene("Muldra", "[0, 0, -10]", "[0, 0, 10]");
        // The key ends with the value's opening quote, and its own quotes keep "ai" from matching
        // "aiAnim".
        const std::string key = std::string("\"") + field + "\": \"";
        size_t at = 0;
        while ((at = text.find(key, at)) != std::string::npos) {
            const size_t end = text.find('"', at + key.size());
            // Replaces the value together with both its quotes. For "ai": "X" the key is 7
            // characters long and the closing quote is at 8, so 3 characters from position 6
            // become null. The key then no longer matches there, which lets the loop end.
            text.replace(at + key.size() - 1, end - at - key.size() + 2, "null");
        }
        EnemyWorld t;
        t.open(text, 0);
        t.runFor(1);
        // A full second of frames must leave a single report, so a lasting gap does not fill the
        // log.
        EXPECT_EQ(t.g.logged(std::string("Muldra on 'Enemies/Muldra': reference '") + field + "' is not set"), 1);
    }
}

TEST(MissingReference, TheStepsBeforeTheMissingOneStillRun) {
    std::string text = enemyScene("Muldra", "[0, 0, -10]", "[0, 0, 10]");
    // 31 is the length of the searched text. Each occurrence is replaced, and the loop ends when
    // none is left.
    for (size_t at; (at = text.find("\"Manager\": \"Surroundings:PITIO\"")) != std::string::npos;)
        text.replace(at, 31, "\"Manager\": null");
    EnemyWorld t;
    t.open(text);
    EXPECT_TRUE(t.enemy().chasing) << "sight and chase come before the surroundings";
}

} // namespace
} // namespace nl::test
