/*
 * Drives navigation agents through small scenes of floors, walls, boxes and obstacles, and checks
 * path length, arrival, turning, warping, stopping and repeatability. load() builds the mesh from
 * the placed geometry, so destinations are accepted only after it. A search may finish some frames
 * after setDestination, which is why many waits check pathPending before trusting
 * remainingDistance. Frames last 1/50 s, so 25 frames stand for half a second.
 */
#include "tests/platform/navigation/NavTestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace nl::test {
namespace {

// A 30 x 10 m floor with four walls leaving gaps at alternate ends: the path zig-zags through
// eight corners, more than the crowd's own four-corner look-ahead.
void serpentine(NavTestScene& n) {
    n.floor({0, 0, 0}, {30, 0, 10});
    // The floor spans z = -5 to 5. The walls at x = -9 and 3 stop at z = 3 and those at x = -3 and
    // 9 at z = -3, so each leaves a 2 m gap, alternately on the +z and the -z side.
    n.wall({-9, -5}, {-9, 3});
    n.wall({-3, 5}, {-3, -3});
    n.wall({3, -5}, {3, 3});
    n.wall({9, 5}, {9, -3});
}

TEST(NavAgentTest, WalksAroundWallsAndStopsWithinStoppingDistance) {
    NavTestScene n;
    serpentine(n);
    NavAgent& a = n.agent({-13, 0, 0});
    a.stoppingDistance = 0.5f;
    n.load();
    const Vec3 goal{13, 0, 0};
    ASSERT_TRUE(a.setDestination(goal));
    ASSERT_TRUE(n.runUntil([&] { return !a.pathPending(); }, 50));
    EXPECT_TRUE(a.hasPath());
    const float straight = flatDistance(a.object().position(), goal);
    // The straight line is 26 m, so the path must measure over 36 m. A sum that ended at the
    // fourth corner would fall far short of that.
    EXPECT_GT(a.remainingDistance(), straight + 10.f);

    ASSERT_TRUE(n.runUntil([&] { return a.remainingDistance() <= a.stoppingDistance; }, 3000));
    // The agent can still be moving when it crosses the stopping distance. These frames let it
    // brake, and the lower bound below shows that it did not coast on to the goal.
    n.t.frames(25);
    const float left = flatDistance(a.object().position(), goal);
    EXPECT_LE(left, 0.5f + 0.05f);
    EXPECT_GT(left, 0.3f);
    EXPECT_EQ(a.velocity(), Vec3(0));
    // The path outlives the arrival, so hasPath cannot serve as the sign that an agent has
    // arrived; compare the distances instead.
    EXPECT_TRUE(a.hasPath());
    EXPECT_FALSE(a.pathPending());
    EXPECT_NEAR(a.object().position().y, 0, 0.025f);
}

// A patrol stops short under a long stopping distance, then shortens it to walk up to the point.
TEST(NavAgentTest, AnAgentStoppedShortWalksOnWhenItsStoppingDistanceShrinks) {
    NavTestScene n;
    n.floor({0, 0, 0}, {20, 0, 10});
    NavAgent& a = n.agent({-6, 0, 0});
    a.stoppingDistance = 2;
    n.load();
    const Vec3 goal{4, 0, 0};
    ASSERT_TRUE(a.setDestination(goal));
    ASSERT_TRUE(n.runUntil([&] { return a.remainingDistance() <= a.stoppingDistance; }, 3000));
    n.t.frames(25);
    EXPECT_GT(flatDistance(a.object().position(), goal), 1.5f);
    a.stoppingDistance = 0.4f;
    // The goal is the same point as before, yet the standing agent must set off again. The check
    // then allows 0.05 m beyond the new stopping distance.
    ASSERT_TRUE(a.setDestination(goal));
    ASSERT_TRUE(n.runUntil([&] { return flatDistance(a.object().position(), goal) <= 0.45f; }, 500));
}

TEST(NavAgentTest, RemainingDistanceIsTheTruePathLengthAlongTheWay) {
    NavTestScene n;
    serpentine(n);
    NavAgent& a = n.agent({-13, 0, 0});
    n.load();
    const Vec3 goal{13, 0, 0};
    ASSERT_TRUE(a.setDestination(goal));
    int checked = 0;
    for (int frame = 0; frame < 1500 && checked < 6; ++frame) {
        n.t.frames(1);
        // Samples at frames 59, 119 and so on, skipping one that meets a pending search. With none
        // skipped, the sixth falls on frame 359, well inside the limit of 1500.
        if (frame % 60 != 59 || a.pathPending())
            continue;
        // A fresh query from where the agent stands now serves as the yardstick. For 30 m left,
        // the tolerance is 0.9 + 0.1 = 1 m.
        const float expected = n.nav().pathLength(a.object().position(), a.destination());
        EXPECT_NEAR(a.remainingDistance(), expected, 0.03f * expected + 0.1f) << "frame " << frame;
        ++checked;
    }
    // Without this the test would pass even if no sample had been compared.
    EXPECT_EQ(checked, 6);
}

TEST(NavAgentTest, FacesItsMotionAtItsTurningRate) {
    NavTestScene n;
    n.floor({0, 0, 0}, {20, 0, 20});
    NavAgent& a = n.agent({0, 0, 0});
    a.angularSpeed = 90;
    n.load();
    a.setDestination({8, 0, 0}); // +x: a quarter turn from the initial +z facing
    n.t.frames(25);              // half a second: at most 45 degrees
    const Vec3 f = a.object().forward();
    // x comes first because yaw is measured from +z: facing +z gives 0 and facing +x gives 90.
    const float yaw = glm::degrees(std::atan2(f.x, f.z));
    EXPECT_GT(yaw, 20.f);
    EXPECT_LE(yaw, 45.5f);
    // 75 frames are now 1.5 s, enough for 135 degrees at this rate, so the quarter turn must be
    // complete.
    n.t.frames(50);
    EXPECT_NEAR(glm::degrees(std::atan2(a.object().forward().x, a.object().forward().z)), 90.f,
                2.f);
}

// One target and its outcome. `reached` is read only when the target is accepted.
struct OffMeshCase {
    Vec3 target;
    bool accepted;
    Vec3 reached;
};

// GoogleTest finds this by argument-dependent lookup and prints the target instead of the raw
// bytes of the struct.
void PrintTo(const OffMeshCase& c, std::ostream* os) {
    *os << "target (" << c.target.x << ", " << c.target.y << ", " << c.target.z << ")";
}

class OffMeshTest : public ::testing::TestWithParam<OffMeshCase> {};

TEST_P(OffMeshTest, DestinationGoesToTheNearestReachablePoint) {
    NavTestScene n;
    n.floor({0, 0, 0}, {10, 0, 10});
    // Covers x and z from 2 to 4, with its top at y = 2, where the furniture target lies.
    n.box({3, 1, 3}, {2, 2, 2}, "blocking");
    NavAgent& a = n.agent({-3, 0, -3});
    n.load();
    const OffMeshCase& c = GetParam();
    ASSERT_EQ(a.setDestination(c.target), c.accepted);
    if (!c.accepted) {
        EXPECT_FALSE(a.hasPath());
        return;
    }
    EXPECT_LT(flatDistance(a.destination(), c.reached), 0.15f);
    ASSERT_TRUE(
        n.runUntil([&] { return !a.pathPending() && a.remainingDistance() <= 0.05f; }, 1000));
    EXPECT_LT(flatDistance(a.object().position(), c.reached), 0.2f);
}

// The mesh ends about 0.3 m short of edges and blocking boxes. The floor edge at z = 5 thus gives
// 4.7, and the box side at z = 4 gives 4.3, the side nearest to (3, 3.5).
INSTANTIATE_TEST_SUITE_P(
    Targets, OffMeshTest,
    ::testing::Values(OffMeshCase{{0, 0, 9}, true, {0, 0, 4.7f}},    // beyond the floor's edge
                      OffMeshCase{{0, 3, 0}, true, {0, 0, 0}},       // above the floor
                      OffMeshCase{{3, 2, 3.5f}, true, {3, 0, 4.3f}}, // on top of furniture
                      OffMeshCase{{40, 0, 0}, false, {0, 0, 0}}));   // far from any mesh

TEST(NavAgentTest, MovingTheObjectWarpsTheAgent) {
    NavTestScene n;
    n.floor({0, 0, 0}, {20, 0, 20});
    NavAgent& a = n.agent({-5, 0, 0});
    n.load();
    a.setDestination({5, 0, 0});
    n.t.frames(10);
    a.object().setPosition({0, 0, 6});
    n.t.frames(1);
    EXPECT_LT(flatDistance(a.object().position(), {0, 0, 6}), 0.2f);
    // No new setDestination is made: the goal given before the move is kept and reached from the
    // new place.
    ASSERT_TRUE(
        n.runUntil([&] { return !a.pathPending() && a.remainingDistance() <= 0.05f; }, 500));
    EXPECT_LT(flatDistance(a.object().position(), {5, 0, 0}), 0.1f);

    ASSERT_TRUE(a.warp({-6, 5, -6})); // snapped down to the floor
    EXPECT_NEAR(a.object().position().y, 0, 0.025f);
    EXPECT_LT(flatDistance(a.object().position(), {-6, 0, -6}), 0.05f);
    EXPECT_FALSE(a.warp({60, 0, 0}));
}

TEST(NavAgentTest, DisabledAgentStandsAndStartsAfreshWhenEnabled) {
    NavTestScene n;
    n.floor({0, 0, 0}, {20, 0, 20});
    NavAgent& a = n.agent({-5, 0, 0});
    n.load();
    a.setDestination({5, 0, 0});
    n.t.frames(20);
    a.setEnabled(false);
    const Vec3 at = a.object().position();
    n.t.frames(20);
    EXPECT_EQ(a.object().position(), at);
    EXPECT_FALSE(a.setDestination({5, 0, 0}));
    EXPECT_FALSE(a.hasPath());
    EXPECT_EQ(a.remainingDistance(), 0.f);

    a.setEnabled(true);
    // Disabling discards the goal for good, so the caller must set it again; only the position
    // carries over.
    EXPECT_FALSE(a.hasPath());
    EXPECT_LT(flatDistance(a.object().position(), at), 0.01f);
    ASSERT_TRUE(a.setDestination({5, 0, 0}));
    ASSERT_TRUE(
        n.runUntil([&] { return !a.pathPending() && a.remainingDistance() <= 0.05f; }, 500));
}

TEST(NavAgentTest, StoppedAgentKeepsItsPathWithoutMoving) {
    NavTestScene n;
    n.floor({0, 0, 0}, {20, 0, 20});
    NavAgent& a = n.agent({-5, 0, 0});
    n.load();
    a.setDestination({5, 0, 0});
    n.t.frames(20);
    a.isStopped = true;
    // One frame lets the flag take effect before the resting position is recorded.
    n.t.frames(1);
    const Vec3 at = a.object().position();
    n.t.frames(20);
    EXPECT_EQ(a.object().position(), at);
    EXPECT_TRUE(a.hasPath());
    a.isStopped = false;
    ASSERT_TRUE(n.runUntil([&] { return a.remainingDistance() <= 0.05f; }, 500));
    a.resetPath();
    EXPECT_FALSE(a.hasPath());
    EXPECT_EQ(a.remainingDistance(), 0.f);
}

TEST(NavAgentTest, ChasingAMovingTargetEveryFrameArrives) {
    NavTestScene n;
    serpentine(n);
    NavAgent& a = n.agent({-13, 0, 0});
    a.stoppingDistance = 0.4f;
    n.load();
    Vec3 target{10, 0, -3};
    ASSERT_TRUE(n.runUntil(
        [&] {
            // The target glides from z = -3 to 3 in 600 steps of 1 cm. Since each step sets a new
            // destination, searches must still complete rather than start over forever.
            target.z = std::min(target.z + 0.01f, 3.f);
            a.setDestination(target);
            return !a.pathPending() && a.remainingDistance() <= a.stoppingDistance;
        },
        3000));
    EXPECT_LT(flatDistance(a.object().position(), target), 0.5f);
}

// A target running laps round a block: the chaser must cut across, not trail behind it.
TEST(NavAgentTest, ChasedPathStaysTheShortestWhileTheTargetCircles) {
    NavTestScene n;
    n.floor({0, 0, 0}, {20, 0, 20});
    n.box({0, 1, 0}, {4, 2, 4}, "blocking");
    NavAgent& a = n.agent({-8, 0, -8}, 1.0f);
    n.load();
    int checked = 0;
    for (int frame = 0; frame < 1500; ++frame) {
        // At radius 5 this moves the target 0.05 m per frame, or 2.5 m/s, and 1500 frames make 15
        // radians, about 2.4 laps.
        const float t = frame * 0.01f;
        a.setDestination({5 * std::cos(t), 0, 5 * std::sin(t)});
        n.t.frames(1);
        if (frame % 100 != 99 || a.pathPending())
            continue;
        const float shortest = n.nav().pathLength(a.object().position(), a.destination());
        // With 4 m as the shortest way, up to 4.7 m is accepted; a path that still followed the
        // target's old track would grow past this.
        EXPECT_LT(a.remainingDistance(), shortest * 1.1f + 0.3f) << "frame " << frame;
        ++checked;
    }
    // At most 15 samples are possible, so a few may be lost to pending searches.
    EXPECT_GT(checked, 10);
}

// Two agents crossing each other's way around the walls, run in a fresh scene.
std::vector<Vec3> replay() {
    NavTestScene n;
    serpentine(n);
    NavAgent& a = n.agent({-13, 0, 0});
    NavAgent& b = n.agent({13, 0, 1});
    NavObstacle& door = n.obstacle({-3, 1, -4}, {1, 2, 0.2f});
    n.load();
    a.setDestination({13, 0, 0});
    b.setDestination({-13, 0, 0});
    std::vector<Vec3> out;
    for (int i = 0; i < 400; ++i) {
        // The obstacle stands in the gap at x = -3. Switching it off partway makes the replay
        // cover a mesh change as well as the two agents.
        if (i == 100)
            door.setEnabled(false);
        n.t.frames(1);
        out.push_back(a.object().position());
        out.push_back(b.object().position());
    }
    return out;
}

TEST(NavAgentTest, SameInputsGiveBitIdenticalPositions) {
    // Both runs build their own scene, so state left over from the first cannot explain a match.
    const std::vector<Vec3> first = replay(), second = replay();
    ASSERT_EQ(first.size(), second.size());
    // Comparing bytes is stricter than ==, which would treat 0 and -0 as equal.
    for (size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(std::memcmp(&first[i], &second[i], sizeof(Vec3)), 0) << "sample " << i;
}

TEST(NavAgentTest, AgentsAddedBeforeTheMeshArePlacedWhenItIsBuilt) {
    NavTestScene n;
    NavAgent& a = n.agent({1, 2, 1});
    // Refused because there is no mesh yet. The agent waits at y = 2 until load() builds one and
    // puts it down on the floor.
    EXPECT_FALSE(a.setDestination({0, 0, 0}));
    n.floor({0, 0, 0}, {6, 0, 6});
    n.load();
    EXPECT_NEAR(a.object().position().y, 0, 0.025f);
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_TRUE(a.setDestination({-2, 0, -2}));
}

} // namespace
} // namespace nl::test
