#include "game/enemies/WispethAI.h"
#include "game/enemies/WispethRaycast.h"
#include "tests/game/enemies/GhostScene.h"
#include "tests/support/GameFixture.h"

namespace nl::test {
namespace {

TEST(WispethRaycast, AHitOnTheWispSetsTheFlagAnythingElseClearsItNothingLeavesIt) {
    GameFixture g;
    Scene* s = g.load(ghostScene(R"({"name": "Wall", "active": false, "position": [0, 1.25, 5],
        "components": [{"type": "BoxCollider", "fields": {"size": [6, 2.5, 0.2]}}]})"));
    ASSERT_NE(s, nullptr);
    auto& ray = *s->findPath("Wispeth/Eyes")->get<WispethRaycast>();
    // The ray alone: the ghost's own rules would write the flag too.
    s->findPath("Wispeth")->get<WispethAI>()->setEnabled(false);
    g.frames(1);
    EXPECT_TRUE(ray.detected);
    EXPECT_EQ(ray.layerMask.bits, ~256u) << "every layer but the player's";
    EXPECT_GE(g.logged("ghost: hit"), 1);
    EXPECT_GE(g.logged("ghost: distance 10"), 1);
    s->findPath("Wall")->setActive(true);
    g.frames(1);
    EXPECT_FALSE(ray.detected);
    EXPECT_GE(g.logged("ghost: lol"), 1);
    s->findPath("Wall")->setActive(false);
    g.frames(1);
    ray.detectionDistance = 2; // the wisp is 10 m away: the ray meets nothing
    ray.detected = true;
    g.frames(3);
    EXPECT_TRUE(ray.detected);
}

} // namespace
} // namespace nl::test
