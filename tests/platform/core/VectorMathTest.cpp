/*
 * Pins down the behaviour of the game's vector, angle and rotation helpers with small tables of
 * inputs and expected results. Smoothing is stepped over many frames, with the velocity passed
 * back in on each call, and is checked on the way as well as at the end. Rotations are compared
 * through expectSameRotation, because two quaternions of opposite sign mean the same turn.
 * Degenerate input such as zero vectors, parallel axes and reversed limits has defined results
 * here that callers may rely on.
 */
#include "platform/core/VectorMath.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

constexpr float kEps = 1e-5f;

void expectNear(Vec3 actual, Vec3 expected, float eps = kEps) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// Equal as rotations: q and -q turn every vector the same way.
void expectSameRotation(Quat actual, Quat expected) {
    // For unit quaternions this value is the cosine of half the angle between them. It is flat
    // near 1, so a tolerance of 1e-5 still lets through a difference of about half a degree.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.f, kEps);
}

bool isFinite(Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

TEST(VectorMathTest, SmoothDampConvergesWithoutOvershoot) {
    struct Case {
        float from, to, smoothTime, dt;
    };
    // The last two rows are the hard ones: a smoothing time of zero, and a step of 0.5 that is
    // five times the smoothing time.
    const Case cases[] = {
        {0, 10, 0.3f, 1 / 60.f}, {5, -3, 1.f, 1 / 30.f}, {0, 1, 0.f, 1 / 60.f}, {2, 4, 0.1f, 0.5f}};
    for (const Case& c : cases) {
        float value = c.from, velocity = 0;
        for (int frame = 0; frame < 600; ++frame) {
            const float next = smoothDamp(value, c.to, velocity, c.smoothTime, c.dt);
            ASSERT_LE(std::abs(c.to - next), std::abs(c.to - value)) << "frame " << frame;
            // The product turns negative once the value has passed the target, whichever way it
            // travels. Going from 5 to -3, a value of -4 would give 1 * -8 = -8.
            ASSERT_GE((c.to - next) * (c.to - c.from), 0.f)
                << "passed the target at frame " << frame;
            value = next;
        }
        EXPECT_NEAR(value, c.to, 1e-3f) << c.from << " -> " << c.to;
    }
}

TEST(VectorMathTest, SmoothDampHoldsStillAtZeroTimeStepAndRespectsMaxSpeed) {
    float velocity = 2.f;
    EXPECT_EQ(smoothDamp(1.f, 5.f, velocity, 0.5f, 0.f), 1.f);
    EXPECT_EQ(velocity, 2.f);
    float limited = 0, free = 0, limitedVelocity = 0, freeVelocity = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The last argument caps the speed. Sixty steps of 1/60 at 1 unit per second cover at most
        // 1 unit, while the uncapped call gets past 50 in the same time.
        limited = smoothDamp(limited, 100.f, limitedVelocity, 1.f, 1 / 60.f, 1.f);
        free = smoothDamp(free, 100.f, freeVelocity, 1.f, 1 / 60.f);
    }
    EXPECT_LT(limited, 1.f) << "at most 1 unit/s for one second";
    EXPECT_GT(free, 50.f);
}

TEST(VectorMathTest, SmoothDampVectorApproachesAlongTheLine) {
    const Vec3 target{3, -1, 2};
    Vec3 position{0, 0, 0}, velocity{0, 0, 0};
    for (int frame = 0; frame < 600; ++frame) {
        const Vec3 next = smoothDamp(position, target, velocity, 0.25f, 1 / 60.f);
        ASSERT_LE(glm::length(target - next), glm::length(target - position) + kEps);
        // The start is the origin, so target is also the direction of travel and a negative dot
        // means that the position went beyond it.
        ASSERT_GE(glm::dot(target - next, target), 0.f) << "passed the target at frame " << frame;
        position = next;
    }
    expectNear(position, target, 1e-3f);
}

TEST(VectorMathTest, QuaternionSlerpTakesTheShortArcAndClampsT) {
    const Quat a(1, 0, 0, 0);
    const Quat b = glm::angleAxis(glm::radians(90.f), kUp);
    expectSameRotation(slerp(a, b, 0.f), a);
    expectSameRotation(slerp(a, b, 1.f), b);
    expectSameRotation(slerp(a, b, 0.5f), glm::angleAxis(glm::radians(45.f), kUp));
    // -b is the same rotation as b, but blending towards it without a sign check goes the long way
    // through 270 degrees and would be at -135 halfway, not 45.
    expectSameRotation(slerp(a, -b, 0.5f), glm::angleAxis(glm::radians(45.f), kUp));
    expectSameRotation(slerp(a, b, 3.f), b);
    expectSameRotation(slerp(a, b, -1.f), a);
    EXPECT_NEAR(glm::length(slerp(a, b, 0.3f)), 1.f, kEps);
}

TEST(VectorMathTest, VectorSlerpTurnsDirectionAndBlendsLength) {
    struct Case {
        Vec3 a, b;
        float t;
        Vec3 expected;
    };
    const float h = std::sqrt(0.5f);
    // Direction and length are blended separately: lengths 1 and 2 give 1.5 halfway, along the
    // diagonal. A zero vector has no direction, so the result takes the other one's, with a length
    // halfway between 0 and 1.
    const Case cases[] = {
        {kForward, kRight * 2.f, 0.5f, Vec3(h, 0, h) * 1.5f},
        {kForward, kRight, 0.f, kForward},
        {kForward, kRight, 2.f, kRight},
        {kForward * 2.f, kForward * 4.f, 0.5f, kForward * 3.f},
        {Vec3(0), kRight, 0.5f, kRight * 0.5f},
    };
    for (const Case& c : cases)
        expectNear(slerp(c.a, c.b, c.t), c.expected);
    const Vec3 half = slerp(kForward, -kForward, 0.5f);
    EXPECT_NEAR(glm::length(half), 1.f, kEps);
    EXPECT_NEAR(glm::dot(half, kForward), 0.f, kEps)
        << "opposite directions turn through a perpendicular";
}

TEST(VectorMathTest, LookRotationPointsForwardAlongTheGivenDirection) {
    expectSameRotation(lookRotation(kForward), Quat(1, 0, 0, 0));
    expectSameRotation(lookRotation(kRight), glm::angleAxis(glm::radians(90.f), kUp));
    expectSameRotation(lookRotation(-kForward), glm::angleAxis(glm::radians(180.f), kUp));
    // The fourth direction is almost straight down, where the cross product with the up axis
    // nearly vanishes and rounding errors show most.
    const Vec3 forwards[] = {kRight, -kForward, {1, 1, 1}, {0, -1, 0.001f}, {-2, 0.5f, -3}};
    for (const Vec3& f : forwards) {
        const Quat q = lookRotation(f);
        expectNear(q * kForward, glm::normalize(f));
        // A level right axis excludes roll, and the next check excludes the upside-down solution,
        // which has a level right axis too.
        EXPECT_NEAR(glm::dot(q * kRight, kUp), 0.f, kEps) << "no roll";
        EXPECT_GE(glm::dot(q * kUp, kUp), 0.f);
    }
    const Quat rolled = lookRotation(kForward, kRight);
    expectNear(rolled * kUp, kRight);
}

TEST(VectorMathTest, LookRotationOfDegenerateInputIsFinite) {
    const Vec3 forwards[] = {Vec3(0), kUp, -kUp, kUp * 5.f};
    for (const Vec3& f : forwards) {
        const Quat q = lookRotation(f);
        ASSERT_TRUE(isFinite(q));
        EXPECT_NEAR(glm::length(q), 1.f, kEps);
        // The zero vector has no direction to compare with, and normalizing it would divide by
        // zero, so for that input only a finite unit result is required.
        if (glm::length(f) > 0)
            expectNear(q * kForward, glm::normalize(f));
    }
    // Looking straight up tips the top of the view backwards, without roll.
    expectNear(lookRotation(kUp) * kUp, -kForward);
    ASSERT_TRUE(isFinite(lookRotation(kRight, Vec3(0))));
    expectNear(lookRotation(kRight, Vec3(0)) * kForward, kRight);
}

TEST(VectorMathTest, MoveTowardsStopsAtTheTarget) {
    expectNear(moveTowards(Vec3(0), Vec3(10, 0, 0), 3.f), Vec3(3, 0, 0));
    expectNear(moveTowards(Vec3(0), Vec3(1, 0, 0), 3.f), Vec3(1, 0, 0));
    expectNear(moveTowards(Vec3(1, 2, 3), Vec3(1, 2, 3), 0.f), Vec3(1, 2, 3));
    struct Case {
        float current, target, maxDelta, expected;
    };
    // The last row shows that a negative step moves away from the target: from 0 with a target of
    // 10 and a step of -2 the result is -2.
    const Case cases[] = {
        {0, 10, 3, 3}, {0, -10, 3, -3}, {0, 1, 3, 1}, {5, 5, 1, 5}, {0, 10, -2, -2}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(moveTowards(c.current, c.target, c.maxDelta), c.expected)
            << c.current << " -> " << c.target;
}

TEST(VectorMathTest, AnglesWrapIntoTheHalfOpenCircle) {
    struct Case {
        float a, b, delta;
    };
    // Results lie above -180 and up to and including 180. From 350 to 10 the raw difference of
    // -340 becomes 20, and from 180 to 0 the raw -180 becomes 180.
    const Case cases[] = {{0, 90, 90},   {90, 0, -90},  {350, 10, 20}, {10, 350, -20},
                          {0, 180, 180}, {180, 0, 180}, {0, 540, 180}, {-720, 45, 45}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(deltaAngle(c.a, c.b), c.delta) << c.a << " -> " << c.b;
    EXPECT_FLOAT_EQ(wrapAngle(-180.f), 180.f);
    EXPECT_FLOAT_EQ(wrapAngle(270.f), -90.f);
    // The angle is wrapped before it is clamped: 350 becomes -10, which is already within the
    // limits. In the last check 200 becomes -160 and the reversed limits are put in order, which
    // gives -80.
    EXPECT_FLOAT_EQ(clampAngle(350.f, -80.f, 80.f), -10.f);
    EXPECT_FLOAT_EQ(clampAngle(100.f, -80.f, 80.f), 80.f);
    EXPECT_FLOAT_EQ(clampAngle(200.f, 80.f, -80.f), -80.f);
}

} // namespace
} // namespace nl
