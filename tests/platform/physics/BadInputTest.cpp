/*
 * Feeds NaN, infinite and negative values to physics queries, bodies and the capsule, and checks
 * that queries find nothing and objects stay put. The scene is set up so that the same calls with
 * sane values would have an effect.
 */
#include "tests/platform/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

#include <limits>

namespace nl::test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Values that are not finite are refused at the boundary instead of poisoning the world.
TEST(PhysicsBadInput, QueriesWithoutFiniteValuesFindNothing) {
    PhysicsScene p;
    // The wall spans z = 3 to 7, so a sane 10 m ray along +z would hit it; an empty result
    // therefore comes from the bad value alone.
    p.box("Wall", Vec3(0, 0, 5), Vec3(4));
    EXPECT_FALSE(p.world->raycast(Vec3(kNaN, 0, 0), Vec3(0, 0, 1), 10));
    EXPECT_FALSE(p.world->raycast(Vec3(0), Vec3(0, 0, kInf), 10));
    EXPECT_FALSE(p.world->raycast(Vec3(0), Vec3(0, 0, 1), kNaN));
    EXPECT_FALSE(p.world->raycast(Vec3(0), Vec3(0, 0, 1), -3));
    EXPECT_TRUE(p.world->overlapSphere(Vec3(0, 0, 5), kNaN).empty());
    EXPECT_TRUE(p.world->overlapSphere(Vec3(kInf), 1).empty());
}

TEST(PhysicsBadInput, BodiesAndTheCapsuleIgnoreValuesThatAreNotFinite) {
    PhysicsScene p;
    // Gravity is off, so the ball may be compared exactly with its start.
    SceneObject& ball = p.ball("Ball", Vec3(0), 0.25f, 1, false);
    auto& body = *ball.get<PhysicsBody>();
    body.addForce(Vec3(kNaN, 0, 0));
    body.addImpulse(Vec3(0, kInf, 0));
    body.setVelocity(Vec3(0, 0, kNaN));
    CharacterCapsule& capsule = p.capsule("Player", Vec3(5, 0, 0));
    capsule.move(Vec3(kNaN, 0, 0));
    p.steps(2);
    EXPECT_EQ(ball.position(), Vec3(0));
    EXPECT_EQ(capsule.object().position(), Vec3(5, 0, 0));
    EXPECT_EQ(p.t.logged("not finite"), 1);
}

} // namespace
} // namespace nl::test
