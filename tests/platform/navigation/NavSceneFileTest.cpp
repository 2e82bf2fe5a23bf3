#include "tests/platform/navigation/NavTestScene.h"

#include <gtest/gtest.h>

#include <fstream>

namespace nl::test {
namespace {

TEST(NavSceneFileTest, AgentsObstaclesAndBoxesComeFromSceneFiles) {
    TestEngine t;
    t.engine.registry().add<BoxCollider>("BoxCollider");
    installNavigation(t.engine);
    const std::string path = tempPath("house.json");
    std::ofstream(path) << R"({"objects": [
      {"name": "Floor", "position": [0, -0.1, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [10, 0.2, 10], "navigation": "walkable"}}]},
      {"name": "Door", "position": [0, 1, 0], "components": [
        {"type": "NavObstacle", "fields": {"size": [10, 2, 0.2]}}]},
      {"name": "Muldra", "position": [0, 0, -3], "components": [
        {"type": "NavAgent", "fields": {"speed": 2, "stoppingDistance": 0.4, "radius": 0.3}}]}
    ]})";
    Scene* s = t.engine.loadSceneFile(path);
    ASSERT_NE(s, nullptr);
    NavAgent* a = s->find("Muldra")->get<NavAgent>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->speed, 2.f);
    EXPECT_EQ(a->stoppingDistance, 0.4f);
    NavMeshSystem& nav = *s->system<NavMeshSystem>();
    ASSERT_TRUE(nav.hasMesh());
    t.frames(5);
    ASSERT_TRUE(nav.obstaclesUpToDate());
    // The door's obstacle spans the whole floor: the agent walks to the nearest point it can
    // reach, in front of the obstacle, and counts as arrived there.
    ASSERT_TRUE(a->setDestination({0, 0, 3}));
    for (int i = 0; i < 300 && (a->pathPending() || a->remainingDistance() > 0.4f); ++i)
        t.frames(1);
    EXPECT_LE(a->remainingDistance(), 0.4f);
    EXPECT_LT(a->object().position().z, -0.3f);
    EXPECT_GT(a->object().position().z, -1.2f);
}

TEST(NavSceneFileTest, BadInputIsReportedNotFollowed) {
    NavTestScene n;
    n.floor({0, 0, 0}, {6, 0, 6});
    NavAgent& far = n.agent({40, 0, 0});
    NavAgent& a = n.agent({0, 0, 0});
    n.load();
    EXPECT_EQ(n.t.logged("no navigation mesh near its position"), 1);
    n.t.frames(5);
    EXPECT_EQ(n.t.logged("no navigation mesh near its position"), 1);
    EXPECT_FALSE(far.isOnNavMesh());
    far.object().setPosition({1, 0, 1}); // gameplay brings it back: it joins
    n.t.frames(1);
    EXPECT_TRUE(far.isOnNavMesh());

    EXPECT_FALSE(a.setDestination({NAN, 0, 0}));
    EXPECT_EQ(n.t.logged("not a finite point"), 1);
    EXPECT_FALSE(a.warp({0, INFINITY, 0}));
    EXPECT_TRUE(a.isOnNavMesh());
}

// Boxes too large for the tile grid, or with no finite size, are refused by name before any
// tile arithmetic; the sane boxes of the scene still make a mesh.
TEST(NavSceneFileTest, HugeOrNonFiniteBoxesAreRefusedByName) {
    for (float size : {4294967296.f, 1e30f, INFINITY, NAN}) {
        NavTestScene n;
        n.floor({0, 0, 0}, {6, 0, 6});
        n.box({0, -0.1f, 0}, {size, 0.2f, 10}, "walkable");
        n.load();
        EXPECT_TRUE(n.nav().hasMesh()) << size;
        EXPECT_EQ(n.t.logged("navigation: Box1: BoxCollider"), 1) << size;
    }
    NavTestScene apart;
    apart.floor({0, 0, 0}, {6, 0, 6});
    apart.floor({9000, 0, 9000}, {6, 0, 6});
    apart.load();
    EXPECT_FALSE(apart.nav().hasMesh());
    EXPECT_EQ(apart.t.logged("too large for the tile grid"), 1);
}

} // namespace
} // namespace nl::test
