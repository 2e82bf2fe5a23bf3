/*
 * Tests the Mixer alone by feeding it made-up buffers and reading the interleaved stereo output.
 * Constant buffers expose the gains, since each output sample is the level times the channel gain,
 * while ramps expose the position, since each sample value names its frame. Voices are addressed
 * by ids the caller picks, and time moves by mix() or, without output, by advance().
 */
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nl {
namespace {

// cos(45°) = sin(45°), so the two channels' squares add up to 1.
constexpr float kCentre = 0.70710678f; // equal-power share of each channel for a centred voice

std::shared_ptr<const SoundBuffer> constant(float value, size_t frames) {
    return std::make_shared<const SoundBuffer>(SoundBuffer{std::vector<float>(frames, value)});
}

// Sample i is i / frames: the output tells which frame played.
std::shared_ptr<const SoundBuffer> ramp(size_t frames) {
    SoundBuffer b;
    for (size_t i = 0; i < frames; ++i)
        b.samples.push_back(static_cast<float>(i) / static_cast<float>(frames));
    return std::make_shared<const SoundBuffer>(std::move(b));
}

// The distances are chosen for round results: inverse rolloff gives 2 / d, and linear rolloff
// falls from 1 at 2 to 0 at 20.
VoiceParams at3d(Vec3 position, float blend = 1) {
    VoiceParams p;
    p.spatialBlend = blend;
    p.minDistance = 2;
    p.maxDistance = 20;
    p.position = position;
    return p;
}

struct LevelCase {
    const char* name;
    VoiceParams params;
    float master;
    float left, right; // expected channel gains
};

class MixerLevels : public ::testing::TestWithParam<LevelCase> {};

// One body for the whole table. The buffer's 64 frames outlast the 16 mixed, so the voice cannot
// end inside the block.
TEST_P(MixerLevels, FirstFrameCarriesTheExpectedGains) {
    const LevelCase& c = GetParam();
    Mixer m;
    m.setMasterVolume(c.master);
    m.start(1, constant(0.5f, 64), c.params);
    float out[2 * 16];
    m.mix(out, 16);
    EXPECT_NEAR(out[0], 0.5f * c.left, 1e-5f) << c.name;
    EXPECT_NEAR(out[1], 0.5f * c.right, 1e-5f) << c.name;
    // Output is interleaved, so index 30 is the left sample of the last frame, number 15.
    EXPECT_FLOAT_EQ(out[30], out[0]) << "steady over the block";
}

VoiceParams withVolume(VoiceParams p, float v) {
    p.volume = v;
    return p;
}
VoiceParams withRolloff(VoiceParams p, Rolloff r) {
    p.rolloff = r;
    return p;
}

// Comes to 0.375 * pi, or 67.5 degrees. Half blend halves the pan of a source on the right, and
// the cosine and sine of this angle are the left and right shares.
const float kHalfRightAngle = 0.75f * 0.25f * 3.14159265f * 2; // pan 0.5 -> (0.5 + 1) * pi / 4

// Worked rows: inverse at 40 is held at the maximum distance, so 2 / 20 = 0.1. Linear at 11 gives
// (20 - 11) / (20 - 2) = 0.5. Half 3D at 4 mixes the undamped 1 with 2 / 4 in equal parts, giving
// 0.75, which is then split by the angle above into about 0.287 left and 0.693 right.
INSTANTIATE_TEST_SUITE_P(
    Cases, MixerLevels,
    ::testing::Values(
        LevelCase{"2D full", VoiceParams{}, 1, kCentre, kCentre},
        LevelCase{"2D half volume", withVolume(VoiceParams{}, 0.5f), 1, 0.5f * kCentre, 0.5f * kCentre},
        LevelCase{"volume above 1 is clamped", withVolume(VoiceParams{}, 3), 1, kCentre, kCentre},
        LevelCase{"master volume", VoiceParams{}, 0.25f, 0.25f * kCentre, 0.25f * kCentre},
        LevelCase{"2D ignores distance", at3d({0, 0, 40}, 0), 1, kCentre, kCentre},
        LevelCase{"3D ahead at min distance", at3d({0, 0, 2}), 1, kCentre, kCentre},
        LevelCase{"3D ahead inside min distance", at3d({0, 0, 1}), 1, kCentre, kCentre},
        LevelCase{"3D ahead at 2x min distance", at3d({0, 0, 4}), 1, 0.5f * kCentre, 0.5f * kCentre},
        LevelCase{"3D inverse held beyond max", at3d({0, 0, 40}), 1, 0.1f * kCentre, 0.1f * kCentre},
        LevelCase{"3D linear halfway", withRolloff(at3d({0, 0, 11}), Rolloff::Linear), 1, 0.5f * kCentre,
                  0.5f * kCentre},
        LevelCase{"3D linear beyond max", withRolloff(at3d({0, 0, 30}), Rolloff::Linear), 1, 0, 0},
        LevelCase{"3D hard right", at3d({2, 0, 0}), 1, 0, 1},
        LevelCase{"3D hard left at 2x min", at3d({-4, 0, 0}), 1, 0.5f, 0},
        LevelCase{"half 3D on the right at 2x min", at3d({4, 0, 0}, 0.5f), 1, 0.75f * std::cos(kHalfRightAngle),
                  0.75f * std::sin(kHalfRightAngle)}),
    [](const auto& info) {
        std::string n = info.param.name;
        // Test names may hold only letters, digits and underscores, so "2D full" becomes
        // "2D_full". Case names must still differ after this replacement.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(Mixer, PanFollowsTheListenersRightAxis) {
    Mixer m;
    m.setListener({{10, 0, 0}, {-1, 0, 0}}); // turned round, standing at x = 10
    // Two units from the listener is the minimum distance, so nothing is lost and the left channel
    // gets the full 1.
    m.start(1, constant(1, 8), at3d({12, 0, 0}));
    float out[2];
    m.mix(out, 1);
    EXPECT_NEAR(out[0], 1, 1e-5f) << "+x lies on the turned listener's left";
    EXPECT_NEAR(out[1], 0, 1e-5f);
}

TEST(Mixer, PausedIsSilentAndResumesWhereItWas) {
    Mixer m;
    m.start(1, ramp(1000), VoiceParams{});
    float out[2 * 100];
    m.mix(out, 100);
    m.setPaused(true);
    // The buffer still holds the first block, so zeros prove that a paused mix writes silence
    // instead of leaving the output untouched.
    m.mix(out, 100);
    // Pausing has to freeze advance() too, or the position would move on to 200.
    m.advance(100);
    for (float x : out)
        EXPECT_EQ(x, 0);
    EXPECT_EQ(m.position(1), 100u);
    EXPECT_TRUE(m.isPlaying(1));
    m.setPaused(false);
    m.mix(out, 1);
    EXPECT_NEAR(out[0], 0.1f * kCentre, 1e-6f) << "frame 100 of 1000 plays next";
}

TEST(Mixer, OneShotEndsAndLoopWraps) {
    Mixer m;
    VoiceParams looped;
    looped.loop = true;
    m.start(1, ramp(100), VoiceParams{});
    m.start(2, ramp(100), looped);
    // 250 frames over a buffer of 100: the loop goes round twice and stands at 50, while the
    // one-shot stays at its end, 100.
    m.mix(std::vector<float>(2 * 250).data(), 250);
    EXPECT_FALSE(m.isPlaying(1));
    EXPECT_EQ(m.position(1), 100u);
    EXPECT_TRUE(m.isPlaying(2));
    EXPECT_EQ(m.position(2), 50u);

    // A separate mixer, because the looping voice above would sound on after the one-shot's end.
    Mixer one;
    one.start(1, ramp(100), VoiceParams{});
    std::vector<float> out(2 * 150);
    one.mix(out.data(), 150);
    EXPECT_GT(out[2 * 99], 0);
    EXPECT_EQ(out[2 * 100], 0) << "nothing after the end of a one-shot";
}

TEST(Mixer, LoopWrapsInsideOneBlock) {
    Mixer m;
    VoiceParams looped;
    looped.loop = true;
    m.start(1, ramp(10), looped);
    float out[2 * 25];
    m.mix(out, 25);
    EXPECT_FLOAT_EQ(out[2 * 10], 0);
    // Output frame 23 is in the third pass, at sample 3 of 10, so its value is 0.3.
    EXPECT_NEAR(out[2 * 23], 0.3f * kCentre, 1e-6f);
}

TEST(Mixer, AdvanceMovesLikeMixing) {
    Mixer a, b;
    a.start(1, ramp(100), VoiceParams{});
    b.start(1, ramp(100), VoiceParams{});
    float out[2 * 70];
    a.mix(out, 70);
    b.advance(70);
    EXPECT_EQ(a.position(1), b.position(1));
    // 140 frames in all pass the end at 100, so a voice also ends when nothing is mixed.
    b.advance(70);
    EXPECT_FALSE(b.isPlaying(1));
}

TEST(Mixer, SumIsClipped) {
    Mixer m;
    for (Mixer::VoiceId id = 1; id <= 3; ++id)
        m.start(id, constant(1, 8), VoiceParams{});
    float out[2];
    // Three centred voices add up to about 2.12 per channel, which is cut to 1.
    m.mix(out, 1);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[1], 1);
}

TEST(Mixer, RestartStopAndUnknownIds) {
    Mixer m;
    m.start(1, ramp(100), VoiceParams{});
    m.advance(40);
    // Starting an id already in use replaces its voice instead of adding a second one.
    m.start(1, ramp(100), VoiceParams{});
    EXPECT_EQ(m.position(1), 0u) << "start restarts";
    EXPECT_EQ(m.voiceCount(), 1u);
    m.stop(1);
    // Id 7 was never started: stop and update must ignore it, and update must not create a voice.
    m.stop(7);
    m.update(7, VoiceParams{});
    EXPECT_FALSE(m.isPlaying(1));
    EXPECT_EQ(m.voiceCount(), 0u);
    m.start(2, nullptr, VoiceParams{});
    float out[2];
    m.mix(out, 1);
    EXPECT_EQ(out[0], 0);
    EXPECT_FALSE(m.isPlaying(2)) << "a voice without a buffer ends at once";
}

TEST(Mixer, MasterVolumeIsClamped) {
    Mixer m;
    m.setMasterVolume(2);
    EXPECT_EQ(m.masterVolume(), 1);
    m.setMasterVolume(-1);
    EXPECT_EQ(m.masterVolume(), 0);
    // NaN fails every comparison, so a plain clamp could let it through; it has to count as
    // silence.
    m.setMasterVolume(std::nanf(""));
    EXPECT_EQ(m.masterVolume(), 0);
}

} // namespace
} // namespace nl
