/*
 * Checks raycasts against distances worked out by hand for a box, a sphere and a capsule, turned,
 * scaled or seen from inside. A table row gives the volume, its pose, the ray and the expected
 * distance; the test body builds a fresh scene from it and casts one 20 m ray. No physics step
 * runs between adding the volume and casting, so the query must already see the volume where it
 * was just placed.
 */
#include "tests/platform/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nl::test {
namespace {

enum class Shape { Box, Sphere, Capsule };

struct ShapeCase {
    const char* name;
    Shape shape;
    Vec3 euler;  // the object's rotation, degrees
    Vec3 scale;  // the object's scale
    Vec3 origin;
    Vec3 direction;
    float expected; // distance, or < 0 for a miss
};

class RayShapes : public ::testing::TestWithParam<ShapeCase> {};

// One volume at the origin: a 1 m box, a 1 m-radius sphere, or a capsule 2 m tall of 0.5 m
// radius along the object's y axis.
TEST_P(RayShapes, EnterWhereGeometrySays) {
    const ShapeCase& c = GetParam();
    PhysicsScene p;
    SceneObject& o = p.scene->createObject("Volume");
    o.setEulerAngles(c.euler);
    o.setLocalScale(c.scale);
    // The box's size and the capsule's height are left at their defaults, so the expected
    // distances rely on those being 1 m and 2 m.
    if (c.shape == Shape::Box)
        o.add<BoxCollider>();
    else if (c.shape == Shape::Sphere)
        o.add<SphereCollider>().radius = 1;
    else
        o.add<CapsuleCollider>().radius = 0.5f;
    auto hit = p.world->raycast(c.origin, c.direction, 20);
    if (c.expected < 0) {
        EXPECT_FALSE(hit);
        return;
    }
    ASSERT_TRUE(hit);
    // Distance is in metres even when the direction is not unit length: CapsuleSlanted passes (1,
    // 0, 1) and expects 5 * 1.414 - 0.5, about 6.57.
    EXPECT_NEAR(hit->distance, c.expected, 1e-4f);
    EXPECT_NEAR(glm::length(hit->normal), 1, 1e-4f);
    EXPECT_LT(glm::dot(hit->normal, c.direction), 0) << "the normal faces the ray";
}

const float kRoot2 = std::sqrt(2.f);

// SphereOffCentre passes 0.5 above the centre, where the half-depth is sqrt(1 - 0.25) = 0.866,
// giving 4.134. CapsuleCapFlank passes 0.4 above the cap's centre at y = 0.5, so sqrt(0.25 - 0.16)
// = 0.3 comes off. SphereScaled expects 5 - 3 = 2 along z although only y is scaled, so the
// largest scale sets the whole radius. A ray starting inside a volume counts as a miss.
INSTANTIATE_TEST_SUITE_P(
    Cases, RayShapes,
    ::testing::Values(
        ShapeCase{"BoxFace", Shape::Box, Vec3(0), Vec3(1), Vec3(0, 0, -5), Vec3(0, 0, 1), 4.5f},
        ShapeCase{"BoxTurned45", Shape::Box, Vec3(0, 45, 0), Vec3(1), Vec3(0, 0, -5),
                  Vec3(0, 0, 1), 5 - 0.5f * kRoot2},
        ShapeCase{"BoxScaled", Shape::Box, Vec3(0), Vec3(2, 1, 1), Vec3(-5, 0, 0), Vec3(1, 0, 0), 4},
        ShapeCase{"BoxJustMissed", Shape::Box, Vec3(0), Vec3(1), Vec3(0, 0.51f, -5), Vec3(0, 0, 1), -1},
        ShapeCase{"BoxFromInside", Shape::Box, Vec3(0), Vec3(1), Vec3(0.1f, 0, 0), Vec3(0, 0, 1), -1},
        ShapeCase{"SphereOffCentre", Shape::Sphere, Vec3(0), Vec3(1), Vec3(0, 0.5f, -5),
                  Vec3(0, 0, 1), 5 - std::sqrt(0.75f)},
        ShapeCase{"SphereScaled", Shape::Sphere, Vec3(0), Vec3(1, 3, 1), Vec3(0, 0, -5), Vec3(0, 0, 1), 2},
        ShapeCase{"SphereFromInside", Shape::Sphere, Vec3(0), Vec3(1), Vec3(0), Vec3(1, 0, 0), -1},
        ShapeCase{"CapsuleSide", Shape::Capsule, Vec3(0), Vec3(1), Vec3(0, 0, -5), Vec3(0, 0, 1), 4.5f},
        ShapeCase{"CapsuleTop", Shape::Capsule, Vec3(0), Vec3(1), Vec3(0, 5, 0), Vec3(0, -1, 0), 4},
        ShapeCase{"CapsuleCapFlank", Shape::Capsule, Vec3(0), Vec3(1), Vec3(0, 0.9f, -5),
                  Vec3(0, 0, 1), 5 - 0.3f},
        ShapeCase{"CapsuleLyingDown", Shape::Capsule, Vec3(0, 0, 90), Vec3(1), Vec3(5, 0, 0),
                  Vec3(-1, 0, 0), 4},
        ShapeCase{"CapsuleSlanted", Shape::Capsule, Vec3(0), Vec3(1), Vec3(-5, 0, -5),
                  Vec3(1, 0, 1), 5 * kRoot2 - 0.5f},
        ShapeCase{"CapsuleFromInside", Shape::Capsule, Vec3(0), Vec3(1), Vec3(0, 0.8f, 0),
                  Vec3(0, 1, 0), -1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace nl::test
