#include "tests/platform/navigation/NavTestScene.h"

#include <gtest/gtest.h>

namespace nl::test {
namespace {

// Two rooms split by a wall along z = 0 with one doorway of `width` centred at x = 0.
void twoRooms(NavTestScene& n, float width) {
    n.floor({0, 0, 0}, {10, 0, 10});
    n.wall({-5, 0}, {-width / 2, 0});
    n.wall({width / 2, 0}, {5, 0});
}

struct DoorwayCase {
    float width;
    bool open;
};

void PrintTo(const DoorwayCase& c, std::ostream* os) {
    *os << "doorway " << c.width << " m";
}

class DoorwayTest : public ::testing::TestWithParam<DoorwayCase> {};

TEST_P(DoorwayTest, StaysOpenForTheAgentRadiusWhenWideEnough) {
    NavTestScene n;
    twoRooms(n, GetParam().width);
    n.load();
    ASSERT_TRUE(n.nav().hasMesh());
    const Vec3 goal{0, 0, 3};
    const std::vector<Vec3> path = n.nav().findPath({0, 0, -3}, goal);
    ASSERT_FALSE(path.empty());
    // A closed doorway leaves only a path ending in front of the wall.
    EXPECT_EQ(flatDistance(path.back(), goal) < 0.1f, GetParam().open)
        << "width " << GetParam().width;
    if (GetParam().open) {
        EXPECT_NEAR(polylineLength(path), 6.f, 0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, DoorwayTest,
                         ::testing::Values(DoorwayCase{1.0f, true}, DoorwayCase{0.9f, true},
                                           DoorwayCase{0.5f, false}));

TEST(NavMeshSystemTest, BuildsFromRotatedBoxes) {
    NavTestScene n;
    n.box({0, -0.1f, 0}, {10, 0.2f, 10}, "walkable", 45);
    n.load();
    ASSERT_TRUE(n.nav().hasMesh());
    // A corner of the turned square reaches x = 7.07; the unturned square's corner does not exist.
    EXPECT_TRUE(n.nav().samplePosition({6, 0, 0}, 0.2f));
    EXPECT_FALSE(n.nav().samplePosition({4.5f, 0, 4.5f}, 0.2f));
}

TEST(NavMeshSystemTest, RotatedWallBlocksAndKeepsItsClearance) {
    NavTestScene n;
    n.floor({0, 0, 0}, {10, 0, 10});
    n.wall({-3, -3}, {3, 3});
    n.load();
    // On the wall, and within the agent radius of it, there is no mesh.
    EXPECT_FALSE(n.nav().samplePosition({0, 0, 0}, 0.2f));
    EXPECT_FALSE(n.nav().samplePosition({0.2f, 0, -0.2f}, 0.05f));
    EXPECT_TRUE(n.nav().samplePosition({1, 0, -1}, 0.05f));
    // Going round the wall is longer than the straight line through it.
    EXPECT_GT(n.nav().pathLength({1, 0, -1}, {-1, 0, 1}), 5.f);
}

TEST(NavMeshSystemTest, LowBlockingBoxesAreNotSteppedOnto) {
    NavTestScene n;
    n.floor({0, 0, 0}, {10, 0, 10});
    n.box({0, 0.15f, 0}, {2, 0.3f, 2}, "blocking");
    n.load();
    EXPECT_FALSE(n.nav().samplePosition({0, 0.3f, 0}, 0.5f));
}

TEST(NavMeshSystemTest, NoWalkableBoxMeansNoMeshAndAWarning) {
    NavTestScene n;
    n.box({0, 1, 0}, {1, 2, 1}, "blocking");
    n.load();
    EXPECT_FALSE(n.nav().hasMesh());
    EXPECT_EQ(n.t.logged("no walkable box"), 1);
    EXPECT_FALSE(n.nav().nearestPoint({0, 0, 0}));
    EXPECT_TRUE(n.nav().findPath({0, 0, 0}, {1, 0, 0}).empty());
    EXPECT_LT(n.nav().pathLength({0, 0, 0}, {1, 0, 0}), 0.f);
}

TEST(NavMeshSystemTest, SceneWithoutNavigationBoxesHasNoMeshQuietly) {
    NavTestScene n;
    n.agent({0, 0, 0});
    n.load();
    n.t.frames(3);
    EXPECT_FALSE(n.nav().hasMesh());
    EXPECT_EQ(n.t.logged("warning: "), 0);
}

TEST(NavMeshSystemTest, UnknownNavigationValueIsNamedAndSkipped) {
    NavTestScene n;
    n.floor({0, 0, 0}, {4, 0, 4});
    n.box({0, 1, 0}, {1, 2, 1}, "wall");
    n.load();
    EXPECT_EQ(n.t.logged("\"navigation\" is \"wall\""), 1);
    EXPECT_TRUE(n.nav().samplePosition({0, 0, 0}, 0.1f));
}

TEST(NavMeshSystemTest, QueriesSnapToTheMesh) {
    NavTestScene n;
    twoRooms(n, 1.0f);
    n.load();
    const auto p = n.nav().nearestPoint({2, 3, 2});
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 2, 0.05f);
    EXPECT_NEAR(p->y, 0, 0.025f);
    EXPECT_FALSE(n.nav().samplePosition({2, 3, 2}, 1.f));
    // An unreachable goal (inside the wall's far end) ends the path next to it.
    const auto path = n.nav().findPath({-3, 0, -3}, {-3, 0, 3});
    ASSERT_GE(path.size(), 3u);
    EXPECT_GT(polylineLength(path), 6.f);
}

TEST(NavMeshSystemTest, RebuildPicksUpNewBoxes) {
    NavTestScene n;
    n.floor({0, 0, 0}, {6, 0, 6});
    n.load();
    EXPECT_NEAR(n.nav().pathLength({-2, 0, 0}, {2, 0, 0}), 4.f, 0.05f);
    n.wall({0, -3}, {0, 3});
    ASSERT_TRUE(n.nav().rebuild());
    const auto path = n.nav().findPath({-2, 0, 0}, {2, 0, 0});
    ASSERT_FALSE(path.empty());
    EXPECT_GT(flatDistance(path.back(), {2, 0, 0}), 1.f);
}

} // namespace
} // namespace nl::test
