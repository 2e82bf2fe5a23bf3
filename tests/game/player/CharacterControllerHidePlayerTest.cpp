/*
 * Checks the movement and view of CharacterControllerHidePlayer on a small floor, with its run and
 * look axes given as scene fields instead of coming from a stick or touch field. One test measures
 * walking and running, the other shows how a missing capsule ends each step.
 */
#include "game/player/CharacterControllerHidePlayer.h"
#include "platform/input/InputSystem.h"
#include "tests/support/GameFixture.h"

namespace nl::test {
namespace {

// The twin on a floor, fed only by its scene values.
const char* kTwinScene = R"({"objects": [
  {"name": "Floor", "position": [0, -0.5, 0], "components": [
     {"type": "BoxCollider", "fields": {"size": [40, 1, 40]}}]},
  {"name": "Rig", "components": [
     {"type": "CharacterCapsule", "fields": {"radius": 0.4, "height": 2, "center": [0, 1, 0]}},
     {"type": "CharacterControllerHidePlayer", "fields": {"playerCamera": "Rig/Cam",
        "RunAxis": {"x": 0, "y": 1}, "LookAxis": {"x": 0, "y": -10}}}],
   "children": [{"name": "Cam", "components": [{"type": "Camera"}]}]}
]})";

TEST(CharacterControllerHidePlayer, MovesAndLooksFromItsSceneValues) {
    struct Case {
        const char* name;
        bool shift;
        float speed;
    };
    for (const Case c : {Case{"walking", false, 7.5f}, Case{"left shift", true, 11.5f}}) {
        SCOPED_TRACE(c.name);
        // A fixture for each row, so that position, pitch and the shift key start afresh.
        GameFixture g;
        Scene* s = g.load(kTwinScene);
        ASSERT_NE(s, nullptr);
        s->system<InputSystem>()->input().setKey(Key::LeftShift, c.shift);
        g.frames(10);
        auto& twin = *s->find("Rig")->get<CharacterControllerHidePlayer>();
        EXPECT_FLOAT_EQ(twin.moveDirection.z, c.speed);
        // Two steps reach 40; the third would give 60 and is held at 45.
        EXPECT_EQ(twin.rotationX, 45); // 20 degrees a frame, held at its limit
        const float z = s->find("Rig")->position().z;
        // 50 frames make one second, so the distance in z equals the speed.
        g.frames(50);
        EXPECT_NEAR(s->find("Rig")->position().z - z, c.speed, 0.1f);
    }
}

// The step stops at the missing capsule before it gets to the look part, so the pitch stays 0
// despite the drag. Three frames meet the same unset reference and log it once.
TEST(CharacterControllerHidePlayer, WithoutACapsuleNothingMovesAndNothingCrashes) {
    GameFixture g;
    Scene* s = g.load(R"({"objects": [{"name": "Rig", "components": [
        {"type": "CharacterControllerHidePlayer", "fields": {"LookAxis": {"x": 0, "y": -10}}}]}]})");
    ASSERT_NE(s, nullptr);
    g.frames(3);
    EXPECT_EQ(s->find("Rig")->get<CharacterControllerHidePlayer>()->rotationX,
              0); // look comes after the move
    EXPECT_EQ(g.logged("reference 'characterController' is not set"), 1);
}

} // namespace
} // namespace nl::test
