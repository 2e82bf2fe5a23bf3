/*
 * Tests the world's scene queries: single raycasts, sorted lists of hits and sphere overlaps, with
 * their layer masks and trigger settings. The scenes put volumes along +z from the origin, so the
 * name of the object hit shows which ones the query passed over. Most queries run without a
 * physics step first, and so also check that volumes created, switched off or moved to another
 * layer in the same frame are seen as they now are.
 */
#include "platform/physics/PhysicsSettings.h"
#include "tests/platform/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

namespace nl::test {
namespace {

// Two walls across the +z axis: "Near" at z = 5 (face at 4.5) and "Far" at z = 10 (face 9.5).
struct WallsScene : PhysicsScene {
    // The PhysicsScene base is constructed before these references are bound, so box() already has
    // its scene when the initialiser list calls it.
    SceneObject& nearWall;
    SceneObject& farWall;
    WallsScene(int nearLayer)
        : nearWall(box("Near", Vec3(0, 0, 5), Vec3(4, 4, 1))),
          farWall(box("Far", Vec3(0, 0, 10), Vec3(4, 4, 1))) {
        // The layer changes after the collider is in place, so the query must go by the object's
        // current layer.
        nearWall.setLayer(nearLayer);
    }
};

struct LayerCase {
    const char* name;
    int nearLayer;
    LayerMask mask;
    const char* expected;
};

class RayLayers : public ::testing::TestWithParam<LayerCase> {};

TEST_P(RayLayers, HitsTheFirstWallOnTheMask) {
    const LayerCase& c = GetParam();
    WallsScene p(c.nearLayer);
    auto hit = p.world->raycast(Vec3(0), Vec3(0, 0, 1), 20, c.mask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), c.expected);
}

// Bit 8 has the value 256, so that mask names layer 8. A row expects "Far" when the near wall's
// layer is off the mask, which shows that a masked-out wall does not block what stands behind it.
// The default mask leaves out layer 2 but keeps layer 8.
INSTANTIATE_TEST_SUITE_P(
    Masks, RayLayers,
    ::testing::Values(
        // The look-at probes: 256 inverted is every layer but 8.
        LayerCase{"InvertedMask256SkipsLayer8", 8, LayerMask{256}.inverted(), "Far"},
        LayerCase{"InvertedMask256KeepsLayer0", 0, LayerMask{256}.inverted(), "Near"},
        LayerCase{"OnlyLayer8", 8, layerMaskOf({8}), "Near"},
        LayerCase{"DefaultSkipsIgnoreRaycast", 2, kDefaultRaycastLayers, "Far"},
        LayerCase{"DefaultKeepsLayer8", 8, kDefaultRaycastLayers, "Near"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Raycast, ReportsPointNormalDistanceAndVolume) {
    WallsScene p(0);
    // The direction has length 2 on purpose: the distance must still come back as 4.5 m, not 2.25
    // multiples of the direction.
    auto hit = p.world->raycast(Vec3(1, 0.5f, 0), Vec3(0, 0, 2), 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &p.nearWall);
    EXPECT_EQ(hit->collider, p.nearWall.get<BoxCollider>());
    // The walls are colliders without a PhysicsBody, so a hit on one carries no body.
    EXPECT_EQ(hit->body, nullptr);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->point.x, 1, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-4f);
}

TEST(Raycast, StopsAtItsLengthAndNeedsADirection) {
    WallsScene p(0);
    // The lengths 4.4 and 4.6 bracket the near face at 4.5. A zero direction or a zero length
    // gives no hit.
    EXPECT_FALSE(p.world->raycast(Vec3(0), Vec3(0, 0, 1), 4.4f));
    EXPECT_TRUE(p.world->raycast(Vec3(0), Vec3(0, 0, 1), 4.6f));
    EXPECT_FALSE(p.world->raycast(Vec3(0), Vec3(0), 20));
    EXPECT_FALSE(p.world->raycast(Vec3(0), Vec3(0, 0, 1), 0));
}

TEST(Raycast, AllHitsComeNearestFirst) {
    WallsScene p(0);
    auto hits = p.world->raycastAll(Vec3(0), Vec3(0, 0, 1), 20);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object, &p.nearWall);
    EXPECT_EQ(hits[1].object, &p.farWall);
}

// Rays skip what lies beyond their nearest hit so far: with many walls in a row and a ball among
// them, the nearest is still found wherever it stands, and every hit is still listed.
TEST(Raycast, NearestAmongManyWallsAndABodyWhereverTheBodyStands) {
    // Wall i is centred at 5 + 1.5i and 0.5 m thick, so Wall0's face is at 4.75 and Wall2's at
    // 7.75. The ball stands before the row at 2 and in gaps between walls at 7.5, 14.5 and 30.
    for (float ballAt : {2.f, 7.5f, 14.5f, 30.f}) {
        PhysicsScene p;
        for (int i = 0; i < 24; ++i)
            p.box("Wall" + std::to_string(i), Vec3(0, 0, 5 + 1.5f * i), Vec3(2, 2, 0.5f));
        // Gravity is off so that the ball does not fall out of the ray's path during the steps.
        SceneObject& ball = p.ball("Ball", Vec3(0, 0, ballAt), 0.25f, 1, false);
        p.steps(3); // long enough for Bullet to file the walls among its static objects
        auto hit = p.world->raycast(Vec3(0), Vec3(0, 0, 1), 60);
        ASSERT_TRUE(hit) << ballAt;
        EXPECT_EQ(hit->object->name(), ballAt < 4.75f ? "Ball" : "Wall0") << ballAt;
        // With the first two walls gone the nearest candidate is Wall2 at 7.75 or the ball. The
        // ball at 7.5 wins with its near side at 7.25; at 14.5 it loses.
        p.scene->find("Wall0")->setActive(false);
        p.scene->find("Wall1")->setActive(false);
        hit = p.world->raycast(Vec3(0), Vec3(0, 0, 1), 60);
        ASSERT_TRUE(hit) << ballAt;
        EXPECT_EQ(hit->object, ballAt < 7.75f ? &ball : p.scene->find("Wall2")) << ballAt;
        // 24 walls less the 2 switched off, plus the ball, make 23.
        EXPECT_EQ(p.world->raycastAll(Vec3(0), Vec3(0, 0, 1), 60).size(), 23u) << ballAt;
    }
}

TEST(Raycast, SeesABodyAndAVolumeSwitchedOnThisFrame) {
    PhysicsScene p;
    SceneObject& ball = p.ball("Ball", Vec3(0, 0, 3), 0.5f);
    auto hit = p.world->raycast(Vec3(0), Vec3(0, 0, 1), 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, ball.get<PhysicsBody>());
    EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
    // The body stays enabled; losing its volume alone is enough to hide the ball from rays.
    ball.get<SphereCollider>()->setEnabled(false);
    EXPECT_FALSE(p.world->raycast(Vec3(0), Vec3(0, 0, 1), 10));
}

struct TriggerCase {
    const char* name;
    bool global;
    TriggerQuery query;
    const char* expected;
};

class RayTriggers : public ::testing::TestWithParam<TriggerCase> {};

// The zone's face at z = 2 stands before the wall's at 9.5, so hitting "Wall" means the ray went
// through the trigger.
TEST_P(RayTriggers, StopOrPassByTheSetting) {
    const TriggerCase& c = GetParam();
    PhysicsScene p;
    p.box("Zone", Vec3(0, 0, 3), Vec3(2), true);
    p.box("Wall", Vec3(0, 0, 10), Vec3(4, 4, 1));
    p.world->setQueriesHitTriggers(c.global);
    auto hit = p.world->raycast(Vec3(0), Vec3(0, 0, 1), 20, kDefaultRaycastLayers, c.query);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), c.expected);
}

// UseGlobal follows the world's setting, while Ignore and Collide override it, shown here against
// the opposite global value.
INSTANTIATE_TEST_SUITE_P(
    Settings, RayTriggers,
    ::testing::Values(TriggerCase{"GlobalOn", true, TriggerQuery::UseGlobal, "Zone"},
                      TriggerCase{"GlobalOff", false, TriggerQuery::UseGlobal, "Wall"},
                      TriggerCase{"IgnoredDespiteGlobalOn", true, TriggerQuery::Ignore, "Wall"},
                      TriggerCase{"CollideDespiteGlobalOff", false, TriggerQuery::Collide, "Zone"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Raycast, TriggersStopRaysByDefaultAndSceneSettingsTurnThatOff) {
    PhysicsScene p;
    EXPECT_TRUE(p.world->queriesHitTriggers());
    SceneObject& settings = p.scene->createObject("Settings");
    // The object stays inactive while its fields are filled in, so the settings go live with these
    // values and not with their defaults.
    settings.setActive(false);
    auto& s = settings.add<PhysicsSettings>();
    s.queriesHitTriggers = false;
    s.gravity = Vec3(0, -5, 0);
    settings.setActive(true);
    EXPECT_FALSE(p.world->queriesHitTriggers());
    EXPECT_EQ(p.world->gravity(), Vec3(0, -5, 0));
}

TEST(Overlap, SphereFindsEachObjectOnceOnTheMask) {
    PhysicsScene p;
    p.box("A", Vec3(1, 0, 0), Vec3(1));
    SceneObject& b = p.ball("B", Vec3(-1, 0, 0), 0.5f);
    p.box("Far", Vec3(10, 0, 0), Vec3(1));
    p.box("Zone", Vec3(0), Vec3(1), true);
    // A spans x from 0.5 to 1.5 and B from -1.5 to -0.5, so both reach into the 1.2 m sphere, as
    // does the trigger around the origin. Far begins at 9.5 and stays out.
    auto all = p.world->overlapSphere(Vec3(0), 1.2f);
    ASSERT_EQ(all.size(), 3u);
    auto noTriggers = p.world->overlapSphere(Vec3(0), 1.2f, kDefaultRaycastLayers, TriggerQuery::Ignore);
    EXPECT_EQ(noTriggers.size(), 2u);
    // On layer 8, B falls off the inverted 256 mask, which leaves A alone once triggers are
    // ignored.
    b.setLayer(8);
    auto masked = p.world->overlapSphere(Vec3(0), 1.2f, LayerMask{256}.inverted(), TriggerQuery::Ignore);
    ASSERT_EQ(masked.size(), 1u);
    EXPECT_EQ(masked[0]->name(), "A");
}

} // namespace
} // namespace nl::test
