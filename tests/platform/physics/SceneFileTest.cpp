/*
 * Loads a scene from JSON written to a temporary file and checks that the physics fields in it
 * took effect. Physics is installed on the engine before loading, and the results are then read
 * through raycasts, a run of frames and the loaded components.
 */
#include "platform/physics/PhysicsSettings.h"
#include "tests/platform/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

#include <fstream>

namespace nl::test {
namespace {

// Fields come from the file before the volumes go live, so the trigger is a trigger from the
// start and the settings apply to the scene's physics.
TEST(PhysicsSceneFile, LoadsVolumesBodiesAndSettings) {
    TestEngine t;
    installPhysics(t.engine);
    const std::string path = tempPath("physics.json");
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the loader opens it.
    std::ofstream(path) << R"({"objects": [
      {"name": "Settings", "components": [{"type": "PhysicsSettings",
          "fields": {"queriesHitTriggers": false, "gravity": [0, -20, 0]}}]},
      {"name": "Zone", "position": [0, 0, 3], "components": [{"type": "BoxCollider",
          "fields": {"isTrigger": true, "size": [2, 2, 2]}}]},
      {"name": "Wall", "position": [0, 0, 10], "layer": 8, "components": [{"type": "BoxCollider",
          "fields": {"size": [4, 4, 1], "navigation": "blocking"}}]},
      {"name": "Ball", "position": [0, 20, 0], "components": [
          {"type": "SphereCollider", "fields": {"radius": 0.25}},
          {"type": "PhysicsBody", "fields": {"mass": 2, "freezeRotation": true}}]},
      {"name": "Player", "position": [5, 0, 0], "components": [{"type": "CharacterCapsule",
          "fields": {"radius": 0.4, "height": 1.8, "center": [0, 0.9, 0], "slopeLimit": 40}}]}
    ]})";
    Scene* scene = t.engine.loadSceneFile(path);
    ASSERT_NE(scene, nullptr);
    PhysicsWorld* world = scene->system<PhysicsWorld>();
    ASSERT_NE(world, nullptr);
    EXPECT_FALSE(world->queriesHitTriggers());
    // The ray crosses the zone at z = 2 to 4 before the wall, so reaching "Wall" proves both
    // isTrigger and the query setting were loaded.
    auto hit = world->raycast(Vec3(0, 0, -1), Vec3(0, 0, 1), 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Wall");
    // The wall's layer 8 is masked out and the trigger is still ignored, so nothing is left to
    // hit.
    EXPECT_FALSE(world->raycast(Vec3(0, 0, -1), Vec3(0, 0, 1), 20, LayerMask{256}.inverted()));
    t.frames(50);
    // One second at 20 m/s² gives -20 m/s; the ball's mass of 2 makes no difference.
    EXPECT_NEAR(scene->find("Ball")->get<PhysicsBody>()->velocity().y, -20, 1e-3f);
    EXPECT_NEAR(scene->find("Player")->get<CharacterCapsule>()->height, 1.8f, 1e-6f);
}

} // namespace
} // namespace nl::test
