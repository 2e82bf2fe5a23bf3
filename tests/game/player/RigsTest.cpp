/*
 * Tests the small components that make one object follow or face another: a smoothed camera
 * follower, two plain position copiers, a follower that keeps its offset, and one that turns
 * towards its target. Most tests load the same two-object scene, a Target and a Rig, and step it
 * with a fixed frame time so that the expected motion can be calculated. The instance tests load
 * their own scenes, since there the order of creation matters.
 */
#include "game/player/CameraFollow.h"
#include "game/player/Lookat.h"
#include "game/player/handObjectMoves.h"
#include "platform/core/VectorMath.h"
#include "tests/support/GameFixture.h"

#include <string>

namespace nl {
namespace {

// A power of two, so the frame time is exact in binary and 16 frames add up to exactly one second.
constexpr float kFrame = 1.f / 16.f;

// A follower rig at the origin and its target; `follower` is spliced into the rig's object.
Scene* loadRig(test::GameFixture& g, const std::string& follower, Vec3 target = Vec3(10, 0, 0)) {
    const std::string t = "[" + std::to_string(target.x) + ", " + std::to_string(target.y) + ", " +
                          std::to_string(target.z) + "]";
    // The scene text supplies the comma after the rig's name, so follower must hold at least one
    // member and start without a comma.
    return g.load(R"({"objects": [
      {"name": "Target", "position": )" +
                  t + R"(},
      {"name": "Rig", )" +
                  follower + R"(}
    ]})");
}

SceneObject& rig(Scene* s) {
    return *s->findPath("Rig");
}

TEST(CameraFollow, ConvergesOnTargetPlusOffsetWithoutOvershoot) {
    test::GameFixture g;
    Scene* s = loadRig(g, R"("components": [{"type": "CameraFollow", "fields": {
        "follow_target": "Target", "follow_offset": [0, 2, 0]}}])");
    const Vec3 goal(10, 2, 0);
    // The rig starts at the origin, so the first gap is the goal's own length. Each frame may only
    // keep or shrink it, and the separate check on x catches passing the target.
    float lastGap = glm::length(goal);
    for (int i = 0; i < 80; ++i) { // 5 s: ten smoothing times of 0.5 s
        g.frames(1, kFrame);
        const Vec3 p = rig(s).position();
        const float gap = glm::length(goal - p);
        ASSERT_LE(gap, lastGap + 1e-5f) << "frame " << i;
        ASSERT_LE(p.x, 10.f + 1e-5f) << "frame " << i;
        lastGap = gap;
    }
    EXPECT_LT(lastGap, 0.01f);
}

TEST(CameraFollow, SmoothingTimeIsOneOverMoveSpeed) {
    // After one smoothing time the spring has covered 1 - 3/e^2 of the way (about 59 %).
    for (float speed : {1.f, 2.f, 4.f}) {
        test::GameFixture g;
        Scene* s = loadRig(g, R"("components": [{"type": "CameraFollow", "fields": {
            "follow_target": "Target", "move_speed": )" +
                                  std::to_string(speed) + "}}]");
        // Runs for 1 / speed seconds: speed 4 gives 4 frames, or 0.25 s.
        const int frames = static_cast<int>(16.f / speed);
        g.frames(frames, kFrame);
        // A critically damped spring has (1 + 2) / e^2, about 0.41, of its way left after one
        // smoothing time, so x is near 5.94 of 10. The tolerance leaves room for the coarse frame
        // steps.
        EXPECT_NEAR(rig(s).position().x, 10 * (1 - 3 * std::exp(-2.f)), 0.3f) << speed;
    }
}

// The target is optional here: leaving it unset logs no message and does not move the rig.
TEST(CameraFollow, WithoutTargetStaysPut) {
    test::GameFixture g;
    Scene* s = loadRig(g, R"("position": [1, 2, 3], "components": [{"type": "CameraFollow"}])");
    g.frames(10, kFrame);
    EXPECT_EQ(rig(s).position(), Vec3(1, 2, 3));
    EXPECT_EQ(g.logged("not set"), 0);
}

TEST(CameraFollow, ClassWideInstanceIsTheScenesLastCreatedFollower) {
    test::GameFixture g;
    Scene* s =
        g.load(R"({"templates": {"Cam": {"name": "Cam", "components": [{"type": "CameraFollow"}]}},
      "objects": [{"name": "A", "components": [{"type": "CameraFollow"}]},
                  {"name": "B", "active": false, "components": [{"type": "CameraFollow"}]}]})");
    // B is inactive and still counts, because creation decides and not activity.
    EXPECT_EQ(CameraFollow::Get(*s), s->findPath("B")->get<CameraFollow>());
    SceneObject& copy = s->spawn(*s->findTemplate("Cam"), Vec3(0), Quat(1, 0, 0, 0));
    EXPECT_EQ(CameraFollow::Get(*s), copy.get<CameraFollow>());
    Scene* empty = g.load(R"({"objects": []})");
    EXPECT_EQ(CameraFollow::Get(*empty), nullptr) << "a new scene sees none of the old one";
}

// A copy placed under an earlier object comes first in scene order, yet it is the newest.
TEST(CameraFollow, TheClassWideInstanceIsTheNewestEvenWhenItComesEarlierInSceneOrder) {
    test::GameFixture g;
    Scene* s =
        g.load(R"({"templates": {"Cam": {"name": "Cam", "components": [{"type": "CameraFollow"}]}},
      "objects": [{"name": "A"}, {"name": "B", "components": [{"type": "CameraFollow"}]}]})");
    // The last argument makes A the parent, which places the copy before B in the scene although
    // it was created after it.
    SceneObject& copy =
        s->spawn(*s->findTemplate("Cam"), Vec3(0), Quat(1, 0, 0, 0), s->findPath("A"));
    EXPECT_EQ(CameraFollow::Get(*s), copy.get<CameraFollow>());
}

// A component type and its fields as a JSON object. The type also becomes the test's name suffix,
// so it may hold only letters and digits.
struct CopyCase {
    const char* type;
    const char* fields;
};

class PositionCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(PositionCopy, TakesThePositionOnlyEveryFrame) {
    test::GameFixture g;
    Scene* s = loadRig(g, std::string(R"("rotation": [0, 30, 0], "components": [{"type": ")") +
                              GetParam().type + R"(", "fields": )" + GetParam().fields + "}]");
    SceneObject& target = *s->findPath("Target");
    // Turned to 90 degrees while the rig stands at 30, so a copied rotation would show in the last
    // check.
    target.setEulerAngles(Vec3(0, 90, 0));
    for (Vec3 p : {Vec3(1, 2, 3), Vec3(-4, 0, 7)}) {
        target.setPosition(p);
        g.frames(1, kFrame);
        EXPECT_NEAR(glm::length(rig(s).position() - p), 0, 1e-5f);
    }
    EXPECT_NEAR(rig(s).eulerAngles().y, 30, 1e-3f) << "rotation untouched";
}

INSTANTIATE_TEST_SUITE_P(
    Followers, PositionCopy,
    ::testing::Values(CopyCase{"Camerapos", R"({"Camera": "Rig", "Point": "Target"})"},
                      CopyCase{"HandholdFollowerCam",
                               R"({"MainCamera": "Target", "HandHold": "Rig"})"}),
    [](const auto& info) { return std::string(info.param.type); });

TEST(handObjectMoves, KeepsItsWorldOffsetAndCatchesUpTheTargetsRotation) {
    test::GameFixture g;
    Scene* s = loadRig(g, R"("position": [1, 0, 2], "components": [{"type": "handObjectMoves",
        "fields": {"goFollow": "Target"}}])",
                       Vec3(0, 1, 0));
    SceneObject& target = *s->findPath("Target");
    // One frame passes before the target moves. The offset to keep is (1, 0, 2) - (0, 1, 0) = (1,
    // -1, 2), so a target at (5, 1, 0) puts the rig at (6, 0, 2).
    g.frames(1, kFrame);
    target.setEulerAngles(Vec3(0, 90, 0));
    target.setPosition(Vec3(5, 1, 0));
    g.frames(1, kFrame);
    EXPECT_NEAR(glm::length(rig(s).position() - Vec3(6, 0, 2)), 0, 1e-5f)
        << "the offset does not turn with the target";
    // One frame closes 3 / 16 of the 90 degrees, about 16.9; the remaining angle shrinks by the
    // same share each frame.
    EXPECT_NEAR(rig(s).eulerAngles().y, 90 * 3 * kFrame, 0.5f) << "speed 3 x frame time";
    g.frames(64, kFrame);
    EXPECT_NEAR(rig(s).eulerAngles().y, 90, 0.01f);
}

// The target is 3 units up as well as 5 along x, so a rig that used the height would tilt.
// Ignoring it leaves a yaw of 90 degrees, which is forward along +x.
TEST(Lookat, TurnsOnlyAboutTheVerticalTowardsTheTarget) {
    test::GameFixture g;
    Scene* s = loadRig(g, R"("components": [{"type": "Lookat", "fields": {
        "cam": "Target", "damping": 4}}])",
                       Vec3(5, 3, 0));
    g.frames(1, kFrame);
    const Vec3 early = rig(s).eulerAngles();
    EXPECT_GT(early.y, 1.f);
    EXPECT_LT(early.y, 89.f) << "catches up gradually";
    g.frames(64, kFrame);
    EXPECT_NEAR(rig(s).forward().x, 1, 1e-3f) << "faces the target's side";
    EXPECT_NEAR(rig(s).forward().y, 0, 1e-5f) << "never tilts up towards it";
}

// With the height ignored, a target straight above leaves a direction of zero length and so no
// heading to turn to. The rig must keep its 40 degrees.
TEST(Lookat, TargetStraightAboveKeepsTheCurrentHeading) {
    test::GameFixture g;
    Scene* s = loadRig(g, R"("rotation": [0, 40, 0], "components": [{"type": "Lookat", "fields": {
        "cam": "Target", "damping": 4}}])",
                       Vec3(0, 6, 0));
    g.frames(20, kFrame);
    EXPECT_NEAR(rig(s).eulerAngles().y, 40, 1e-3f);
    EXPECT_NEAR(rig(s).forward().y, 0, 1e-5f);
}

} // namespace
} // namespace nl
