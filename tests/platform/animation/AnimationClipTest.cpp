/*
 * Checks the arithmetic under the animation components without an engine or a scene. Elapsed time
 * is first mapped to a time inside the clip, clamped or wrapped, and the samplers then read a
 * value from the keys at that time. Vectors blend linearly, rotations turn as quaternions and
 * switches step, and the property names that choose between them are parsed from text.
 */
#include "platform/animation/AnimationClip.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

// The gaps of 1 s and 2 s differ on purpose of the sums below: a sampler that took the keys as
// evenly spaced would miss the value at 2 s.
const std::vector<Keyframe> kRamp{{0, {0, 0, 0}}, {1, {2, 4, 0}}, {3, {2, 0, 0}}};

struct VectorCase {
    float time;
    Vec3 expected;
};

class SampleVector : public ::testing::TestWithParam<VectorCase> {};

TEST_P(SampleVector, InterpolatesLinearlyAndHoldsTheEnds) {
    const Vec3 v = sampleVector(kRamp, GetParam().time);
    EXPECT_NEAR(v.x, GetParam().expected.x, 1e-5f);
    EXPECT_NEAR(v.y, GetParam().expected.y, 1e-5f);
}

// Time 2 lies halfway between the keys at 1 and 3, so y falls from 4 to 2 while x stays 2. Times
// -1 and 9 lie outside the keys and take the nearest end.
INSTANTIATE_TEST_SUITE_P(Keys, SampleVector,
                         ::testing::Values(VectorCase{-1, {0, 0, 0}}, VectorCase{0, {0, 0, 0}},
                                           VectorCase{0.5f, {1, 2, 0}}, VectorCase{1, {2, 4, 0}},
                                           VectorCase{2, {2, 2, 0}}, VectorCase{9, {2, 0, 0}}));

TEST(SampleRotation, TurnsAsAQuaternionBetweenEulerKeys) {
    const std::vector<Keyframe> keys{{0, {0, 0, 0}}, {1, {0, 90, 0}}};
    const Quat mid = sampleRotation(keys, keyRotations(keys), 0.5f);
    EXPECT_NEAR(glm::degrees(glm::angle(mid)), 45, 1e-3f);
    EXPECT_NEAR(eulerDegreesFromQuat(mid).y, 45, 1e-3f);
    EXPECT_NEAR(eulerDegreesFromQuat(sampleRotation(keys, keyRotations(keys), 5)).y, 90, 1e-3f);
}

TEST(SampleSwitch, StepsAtEachKey) {
    const std::vector<Keyframe> keys{{0.5f, {}, false}, {1, {}, true}};
    EXPECT_FALSE(sampleSwitch(keys, 0)) << "before the first key: the first key's value";
    EXPECT_FALSE(sampleSwitch(keys, 0.99f));
    EXPECT_TRUE(sampleSwitch(keys, 1));
    // With no keys at all a switch reads as on.
    EXPECT_TRUE(sampleSwitch({}, 0));
}

struct TimeCase {
    float duration;
    bool loop;
    double elapsed;
    float expected;
};

class LocalTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(LocalTime, ClampsOrWraps) {
    AnimationClip c;
    c.duration = GetParam().duration;
    c.loop = GetParam().loop;
    c.tracks = {AnimationTrack{}};
    c.tracks[0].keys = kRamp; // last key at 3 s: the length when duration is 0
    EXPECT_NEAR(c.localTime(GetParam().elapsed), GetParam().expected, 1e-5f);
}

// Looping wraps into the length, also from below: 5 in a 2 s clip gives 1, and -0.5 gives 1.5. A
// duration of 0 falls back to the last key at 3 s, so 7 clamps to 3 or wraps to 1.
INSTANTIATE_TEST_SUITE_P(Clips, LocalTime,
                         ::testing::Values(TimeCase{2, false, 5, 2}, TimeCase{2, false, -1, 0},
                                           TimeCase{2, true, 5, 1}, TimeCase{2, true, -0.5, 1.5},
                                           TimeCase{0, false, 7, 3}, TimeCase{0, true, 7, 1}));

TEST(TrackProperty, ParsesTheFourNames) {
    EXPECT_EQ(parseTrackProperty("localPosition"), TrackProperty::LocalPosition);
    EXPECT_EQ(parseTrackProperty("localRotation"), TrackProperty::LocalRotation);
    EXPECT_EQ(parseTrackProperty("localScale"), TrackProperty::LocalScale);
    EXPECT_EQ(parseTrackProperty("active"), TrackProperty::Active);
    EXPECT_EQ(parseTrackProperty("position"), TrackProperty::Unknown);
}

} // namespace
} // namespace nl
