// Triggers of every volume shape, turned, meeting movers of every shape: the enter comes
// exactly when the shapes first overlap, within a centimetre either side.
#include "tests/platform/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nl::test {
namespace {

enum class Shape { Box, Sphere, Capsule };

struct ShapeCase {
    const char* name;
    Shape zone;
    Vec3 zoneTurn; // Euler degrees
    Shape mover;
    Vec3 moverTurn;
    float touchX; // mover centre on the +x side where the two shapes just touch
};

// Each shape 1 m across its smallest width unless the case says otherwise: boxes 1 m cubes
// (the zone 2 m), spheres radius 0.5 (the zone 1), capsules radius 0.25 and 1 m tall.
void addVolume(SceneObject& o, Shape shape, bool zone) {
    if (shape == Shape::Box) {
        o.add<BoxCollider>().size = Vec3(zone ? 2.f : 1.f);
    } else if (shape == Shape::Sphere) {
        o.add<SphereCollider>().radius = zone ? 1.f : 0.5f;
    } else {
        auto& c = o.add<CapsuleCollider>();
        c.radius = 0.25f;
        c.height = zone ? 3.f : 1.f;
    }
    o.get<Collider>()->isTrigger = zone;
}

class TriggerShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(TriggerShapes, EnterExactlyAtFirstOverlap) {
    const ShapeCase& c = GetParam();
    PhysicsScene p;
    SceneObject& zone = p.scene->createObject("Zone");
    zone.setEulerAngles(c.zoneTurn);
    addVolume(zone, c.zone, true);
    auto& heard = zone.add<Recorder>();
    SceneObject& mover = p.scene->createObject("Mover");
    mover.setPosition(Vec3(5, 0, 0));
    mover.setEulerAngles(c.moverTurn);
    addVolume(mover, c.mover, false);
    mover.add<PhysicsBody>().isKinematic = true;
    p.steps(2);
    mover.setPosition(Vec3(c.touchX + 0.01f, 0, 0));
    p.steps(2);
    EXPECT_TRUE(heard.heard.empty()) << "entered 1 cm before touching";
    mover.setPosition(Vec3(c.touchX - 0.01f, 0, 0));
    p.steps(2);
    EXPECT_EQ(heard.heard, std::vector<std::string>{"enter Mover"});
    mover.setPosition(Vec3(c.touchX + 0.01f, 0, 0));
    p.steps(2);
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"enter Mover", "exit Mover"}));
}

const float kHalfDiagonal = std::sqrt(0.5f); // half a 1 m square's diagonal

INSTANTIATE_TEST_SUITE_P(
    Shapes, TriggerShapes,
    ::testing::Values(
        ShapeCase{"BoxAndTurnedBox", Shape::Box, Vec3(0), Shape::Box, Vec3(0, 45, 0),
                  1 + kHalfDiagonal},
        ShapeCase{"TurnedBoxAndSphere", Shape::Box, Vec3(0, 45, 0), Shape::Sphere, Vec3(0),
                  2 * kHalfDiagonal + 0.5f},
        ShapeCase{"RolledBoxAndCapsule", Shape::Box, Vec3(0, 0, 45), Shape::Capsule, Vec3(0),
                  2 * kHalfDiagonal + 0.25f},
        ShapeCase{"SphereAndLyingCapsule", Shape::Sphere, Vec3(0), Shape::Capsule,
                  Vec3(0, 0, 90), 1.5f},
        ShapeCase{"CapsuleAndTurnedBox", Shape::Capsule, Vec3(0), Shape::Box, Vec3(0, 45, 0),
                  0.25f + kHalfDiagonal},
        ShapeCase{"LyingCapsuleAndBox", Shape::Capsule, Vec3(0, 0, 90), Shape::Box, Vec3(0),
                  2.f},
        ShapeCase{"TiltedBoxAndTiltedBox", Shape::Box, Vec3(0, 0, 45), Shape::Box,
                  Vec3(0, 0, 45), 3 * kHalfDiagonal}),
    [](const auto& info) { return std::string(info.param.name); });

// A box turned exactly as the zone it meets: their edges are parallel up to rounding, which
// must not count as a separating axis. At this turn a crate well inside the zone was missed.
TEST(TriggerShapes, BoxTurnedAsItsZoneEntersInsideAndAtAMillimetre) {
    const Vec3 turn(186, 351, 112);
    PhysicsScene p;
    SceneObject& zone = p.box("Zone", Vec3(0, 1, 0), Vec3(2), true);
    zone.setEulerAngles(turn);
    auto& heard = zone.add<Recorder>();
    SceneObject& mover = p.box("Mover", Vec3(5, 1, 0), Vec3(0.4f));
    mover.setEulerAngles(turn);
    mover.add<PhysicsBody>().isKinematic = true;
    // Centre positions along the zone's own x axis: inside, 1 mm into a face, 1 mm clear of it.
    auto placeAt = [&](float along) {
        mover.setPosition(Vec3(0, 1, 0) + zone.right() * along);
        p.steps(2);
    };
    placeAt(0.3f);
    placeAt(5);
    placeAt(1.199f);
    placeAt(1.201f);
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"enter Mover", "exit Mover", "enter Mover",
                                                     "exit Mover"}));
}

} // namespace
} // namespace nl::test
