#include "tests/platform/navigation/NavTestScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nl::test {
namespace {

// Two rooms split by a wall along z = 0 with a near doorway at x = 0 and a far one at x = 8.
struct DoorFixture : ::testing::Test {
    DoorFixture() {
        n.floor({4, 0, 0}, {20, 0, 12});
        n.wall({-6, 0}, {-0.5f, 0});
        n.wall({0.5f, 0}, {7.5f, 0});
        n.wall({8.5f, 0}, {14, 0});
    }
    /// Runs until the mesh carries every obstacle change and the agent's search is done.
    bool settle(NavAgent& a) {
        return n.runUntil([&] { return n.nav().obstaclesUpToDate() && !a.pathPending(); }, 200);
    }
    NavTestScene n;
};

TEST_F(DoorFixture, OpenDoorForcesADetourAndClosingItRestoresTheShortPath) {
    NavAgent& a = n.agent({0, 0, -4});
    NavObstacle& door = n.obstacle({0, 1, 0}, {1.0f, 2.0f, 0.1f});
    door.setEnabled(false);
    n.load();
    ASSERT_TRUE(a.setDestination({0, 0, 4}));
    a.isStopped = true;
    ASSERT_TRUE(settle(a));
    const float shortPath = a.remainingDistance();
    EXPECT_NEAR(shortPath, 8.f, 0.1f);

    door.setEnabled(true);
    ASSERT_TRUE(settle(a));
    const float detour = a.remainingDistance();
    EXPECT_GT(detour, shortPath + 8.f);
    EXPECT_NEAR(detour, n.nav().pathLength(a.object().position(), {0, 0, 4}), 0.2f);

    door.setEnabled(false);
    ASSERT_TRUE(settle(a));
    EXPECT_NEAR(a.remainingDistance(), shortPath, 0.1f);

    a.isStopped = false;
    ASSERT_TRUE(n.runUntil([&] { return a.remainingDistance() <= 0.05f; }, 500));
    EXPECT_LT(flatDistance(a.object().position(), {0, 0, 4}), 0.1f);
}

TEST_F(DoorFixture, WalkingAgentReroutesWhenTheDoorOpens) {
    NavAgent& a = n.agent({0, 0, -4});
    NavObstacle& door = n.obstacle({0, 1, 0}, {1.0f, 2.0f, 0.1f});
    door.setEnabled(false);
    n.load();
    a.setDestination({0, 0, 4});
    n.t.frames(10);
    door.setEnabled(true);
    ASSERT_TRUE(
        n.runUntil([&] { return a.remainingDistance() <= 0.05f && !a.pathPending(); }, 1500));
    EXPECT_LT(flatDistance(a.object().position(), {0, 0, 4}), 0.1f);
    // It went through the far door: it walked far more than the 8 m through the near one.
    EXPECT_GT(n.t.engine.scene()->time().time, 14.0 / 3.5);
}

struct TurnCase {
    float yaw;
    bool blocks;
};

void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << "yaw " << c.yaw;
}

class ObstacleTurnTest : public ::testing::TestWithParam<TurnCase> {};

// A 3.4 m long obstacle across a 3 m corridor closes it; turned a quarter it lies along it.
TEST_P(ObstacleTurnTest, TurnsWithItsObject) {
    NavTestScene n;
    n.floor({0, 0, 0}, {12, 0, 3});
    n.obstacle({0, 1, 0}, {0.2f, 2, 3.4f}, GetParam().yaw);
    n.load();
    ASSERT_TRUE(n.runUntil([&] { return n.nav().obstaclesUpToDate(); }, 50));
    const std::vector<Vec3> path = n.nav().findPath({-5, 0, 0}, {5, 0, 0});
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(flatDistance(path.back(), {5, 0, 0}) > 1.f, GetParam().blocks)
        << "yaw " << GetParam().yaw;
}

INSTANTIATE_TEST_SUITE_P(Yaws, ObstacleTurnTest,
                         ::testing::Values(TurnCase{0, true}, TurnCase{90, false},
                                           TurnCase{180, true}));

TEST_F(DoorFixture, MovingAnObstacleCarvesItsNewPlace) {
    NavObstacle& ob = n.obstacle({0, 1, 0}, {1.0f, 2.0f, 0.1f});
    n.load();
    ASSERT_TRUE(n.runUntil([&] { return n.nav().obstaclesUpToDate(); }, 50));
    EXPECT_GT(n.nav().pathLength({0, 0, -4}, {0, 0, 4}), 16.f);
    ob.object().setPosition({8, 1, 0});
    EXPECT_FALSE(n.nav().obstaclesUpToDate());
    ASSERT_TRUE(n.runUntil([&] { return n.nav().obstaclesUpToDate(); }, 50));
    EXPECT_NEAR(n.nav().pathLength({0, 0, -4}, {0, 0, 4}), 8.f, 0.1f);
    const auto far = n.nav().findPath({8, 0, -4}, {8, 0, 4});
    EXPECT_GT(polylineLength(far), 9.f);
}

TEST_F(DoorFixture, AgentStandingWhereAnObstacleAppearsIsPutBesideIt) {
    NavAgent& a = n.agent({0, 0, 0.6f});
    NavObstacle& door = n.obstacle({0, 1, 1.0f}, {1.0f, 2.0f, 1.0f});
    door.setEnabled(false);
    n.load();
    n.t.frames(2);
    door.setEnabled(true);
    ASSERT_TRUE(n.runUntil([&] { return n.nav().obstaclesUpToDate(); }, 50));
    n.t.frames(2);
    EXPECT_TRUE(a.isOnNavMesh());
    const Vec3 at = a.object().position();
    EXPECT_TRUE(std::abs(at.x) > 0.75f || at.z < 0.25f) << at.x << " " << at.z;
    EXPECT_TRUE(a.setDestination({4, 0, 4}));
    ASSERT_TRUE(
        n.runUntil([&] { return a.remainingDistance() <= 0.05f && !a.pathPending(); }, 500));
}

TEST_F(DoorFixture, ManyObstaclesAtOnceAreAllCarved) {
    // More than the cache takes in one update: the rest wait in our own queue.
    std::vector<NavObstacle*> posts;
    for (int i = 0; i < 80; ++i)
        posts.push_back(
            &n.obstacle({-5.5f + (i % 20) * 1.0f, 1, -5 + (i / 20) * 1.0f}, {0.1f, 2, 0.1f}));
    n.load();
    EXPECT_FALSE(n.nav().obstaclesUpToDate());
    ASSERT_TRUE(n.runUntil([&] { return n.nav().obstaclesUpToDate(); }, 500));
    for (NavObstacle* p : posts)
        EXPECT_FALSE(n.nav().samplePosition(p->object().position() - Vec3(0, 1, 0), 0.2f))
            << p->object().name();
}

TEST_F(DoorFixture, ObstacleOutsideTheMeshIsRefusedWithAWarning) {
    n.obstacle({100, 1, 100}, {1, 2, 1});
    n.load();
    ASSERT_TRUE(n.runUntil([&] { return n.nav().obstaclesUpToDate(); }, 20));
    EXPECT_EQ(n.t.logged("outside the navigation mesh"), 1);
}

// The cache visits every tile cell under an obstacle: one of absurd size or place is refused
// by name before it reaches the cache, and warned of once however often it moves.
TEST_F(DoorFixture, ObstaclesOfNoSaneSizeOrPlaceAreRefusedByName) {
    NavObstacle& wide = n.obstacle({0, 1, 0}, {1, 2, 1e6f});
    NavObstacle& endless = n.obstacle({0, 1, 0}, {INFINITY, 2, 1});
    NavObstacle& far = n.obstacle({1e12f, 1, 0}, {1, 2, 1});
    NavObstacle& kept = n.obstacle({3, 1, 3}, {1, 2, 1});
    n.load();
    ASSERT_TRUE(n.runUntil([&] { return n.nav().obstaclesUpToDate(); }, 50));
    for (int step = 0; step < 5; ++step) {
        far.object().setPosition({1e12f + step * 1e6f, 1, 0});
        n.t.frames(1);
    }
    const auto logged = [&](const NavObstacle& o, const std::string& why) {
        return n.t.logged("NavObstacle on '" + o.object().name() + "' " + why);
    };
    EXPECT_EQ(logged(wide, "is not finite or wider than 10000 m"), 1);
    EXPECT_EQ(logged(endless, "is not finite or wider than 10000 m"), 1);
    EXPECT_EQ(logged(far, "lies outside the navigation mesh"), 1);
    EXPECT_FALSE(n.nav().samplePosition(kept.object().position() - Vec3(0, 1, 0), 0.2f));
}

} // namespace
} // namespace nl::test
