// The house as a player walks it: every room reachable on foot, the shell closed.
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMeshSystem.h"
#include "platform/physics/CharacterCapsule.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

class HouseSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        house = &game.loadHouse();
        nav = house->system<NavMeshSystem>();
        ASSERT_TRUE(nav && nav->hasMesh());
    }

    // Whether an agent can walk from `a` all the way to `b`.
    bool walkable(Vec3 a, Vec3 b) const {
        const auto path = nav->findPath(a, b);
        return !path.empty() && glm::distance(path.back(), b) < 0.5f;
    }

    test::GameFixture game;
    Scene* house = nullptr;
    NavMeshSystem* nav = nullptr;
};

TEST_F(HouseSceneTest, EveryRoomIsReachableFromTheCorridor) {
    const Vec3 corridor{17, 0, 18.25f};
    const struct {
        const char* room;
        Vec3 inside;
    } rooms[] = {
        {"Bedroom1", {6, 0, 23}},  {"Bedroom2", {13, 0, 22}}, {"Storage", {19.5f, 0, 23}},
        {"Study", {26.5f, 0, 22}}, {"Living", {8, 0, 13}},    {"Kitchen", {15.5f, 0, 14}},
        {"Bathroom", {21, 0, 12}}, {"Jail", {25, 0, 14}},      {"Garage", {33, 0, 18}},
        {"Yard", {2, 0, 18.25f}},
    };
    for (const auto& r : rooms)
        EXPECT_TRUE(walkable(corridor, r.inside)) << r.room;
}

TEST_F(HouseSceneTest, EveryPatrolPointAndSpawnPointLiesOnTheEnemiesWay) {
    const Vec3 corridor{17, 0, 18.25f};
    for (const char* group : {"Patrols/MuldraRound", "Patrols/NosRound", "Patrols/GrandpaRound", "SpawnPoints"})
        for (const SceneObject* point : house->findPath(group)->children())
            EXPECT_TRUE(walkable(corridor, point->position())) << point->path();
}

TEST_F(HouseSceneTest, TheFenceKeepsEveryoneInsideTheGrounds) {
    EXPECT_FALSE(walkable({2, 0, 18.25f}, {-3, 0, 18.25f}));
    EXPECT_FALSE(walkable({34, 0, 2}, {34, 0, -3}));
}

TEST_F(HouseSceneTest, CrawlHolesAreTooLowForTheEnemiesToFollow) {
    // Either side of the hole between the kitchen and the bathroom: the enemies go round by the
    // corridor, a path much longer than the hole itself.
    const Vec3 kitchen{18.2f, 0, 14.5f}, bathroom{19.8f, 0, 14.5f};
    EXPECT_GT(polylineLength(nav->findPath(kitchen, bathroom)), 5.f);
}

// The wall pieces over the crawl holes: high enough for the player's body, too low for an
// enemy's.
TEST_F(HouseSceneTest, CrawlHolesFitThePlayerButNotTheEnemies) {
    const float player = house->findPath("Player")->get<CharacterCapsule>()->height;
    const float enemy = house->findPath("Enemies/Muldra")->get<NavAgent>()->height;
    int holes = 0;
    auto visit = [&](auto& self, const SceneObject& o) -> void {
        if (o.name().find("CrawlHole") != std::string::npos) {
            ++holes;
            const float clear = o.position().y - o.lossyScale().y / 2;
            EXPECT_GT(clear, player + 0.05f) << o.path();
            EXPECT_LT(clear, enemy) << o.path();
        }
        for (const SceneObject* child : o.children())
            self(self, *child);
    };
    for (const SceneObject* root : house->roots())
        visit(visit, *root);
    EXPECT_EQ(holes, 7);
}

} // namespace
} // namespace nl
