#include "tests/platform/navigation/NavTestScene.h"

#include <gtest/gtest.h>

#include <random>

namespace nl::test {
namespace {

// Doors opening and closing at random while agents wander and are moved about: the mesh is
// rebuilt tile by tile under them all the time. Run under the sanitizers, this is where the
// library's faults in odd tile regions would show.
TEST(NavSoakTest, AgentsSurviveDoorsTogglingAndWarpsAtRandom) {
    NavTestScene n;
    n.house();
    std::vector<NavObstacle*> doors;
    for (float x : {-3.3f, 3.3f})
        for (float z : {-3.5f, 3.5f})
            doors.push_back(&n.obstacle({x, 1, z}, {0.1f, 2, 1}));
    for (float x : {-6.65f, 0.f, 6.65f})
        doors.push_back(&n.obstacle({x, 1, 0}, {1, 2, 0.1f}));
    std::vector<NavAgent*> agents;
    for (Vec3 at : {Vec3(-7, 0, -5), Vec3(7, 0, -5), Vec3(-7, 0, 5), Vec3(7, 0, 5)})
        agents.push_back(&n.agent(at));
    n.load();

    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-9.5f, 9.5f), z(-7, 7);
    std::uniform_int_distribution<size_t> pickDoor(0, doors.size() - 1),
        pickAgent(0, agents.size() - 1);
    for (int frame = 0; frame < 3000; ++frame) {
        if (frame % 7 == 0) {
            NavObstacle* d = doors[pickDoor(rng)];
            d->setEnabled(!d->enabled());
        }
        if (frame % 20 == 0)
            agents[pickAgent(rng)]->setDestination({x(rng), 0, z(rng)});
        if (frame % 150 == 0)
            agents[pickAgent(rng)]->object().setPosition({x(rng), 0, z(rng)});
        n.t.frames(1);
    }
    for (NavAgent* a : agents) {
        const Vec3 p = a->object().position();
        EXPECT_TRUE(a->isOnNavMesh());
        EXPECT_TRUE(std::abs(p.x) < 10 && std::abs(p.z) < 7.5f && std::abs(p.y) < 0.1f)
            << p.x << " " << p.z;
    }
    EXPECT_EQ(n.t.logged("error: "), 0);
}

} // namespace
} // namespace nl::test
