/*
 * Renders sounds through Synth and judges them by measurement: loudness, peak, length, frequency,
 * the seam of a loop, and byte equality between two renders of the same parameters. Small helpers
 * fill a SynthParams, render it while expecting an empty error text, and reduce the samples to one
 * number. The bank tests compare what SoundBank::get() returns after prepare() with what a second
 * bank, never prepared, returns for the same parameters. Tests that expect a failure call
 * Synth::render or the bank directly, because the render helper counts an error text as a failed
 * test.
 */
#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace nl {
namespace {

float rms(const std::vector<float>& s) {
    double sum = 0;
    for (float x : s)
        sum += static_cast<double>(x) * x;
    return s.empty() ? 0.f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// The absolute value lets a trough count as much as a crest: {0.2, -0.9} gives 0.9. An empty sound
// gives 0.
float peak(const std::vector<float>& s) {
    float m = 0;
    for (float x : s)
        m = std::max(m, std::abs(x));
    return m;
}

// Uses EXPECT because gtest's ASSERT macros need a function returning void. A test therefore goes
// on with whatever buffer came back, even after an error.
SoundBuffer render(const SynthParams& p) {
    std::string error;
    SoundBuffer b = Synth::render(p, error);
    EXPECT_EQ(error, "");
    return b;
}

// Fields not set here keep the SynthParams defaults, so equal arguments give equal parameters.
SynthParams preset(const std::string& name, int seed = 0, float pitch = 1) {
    SynthParams p;
    p.preset = name;
    p.seed = seed;
    p.pitch = pitch;
    return p;
}

// The cases come from Synth::presetNames(), so a preset added to that list is tested without an
// edit here.
class EveryPreset : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryPreset, AudibleBoundedAndDeterministic) {
    const SoundBuffer a = render(preset(GetParam(), 3));
    const SoundBuffer b = render(preset(GetParam(), 3));
    ASSERT_GT(a.seconds(), 0.1);
    EXPECT_LT(a.seconds(), 20.0) << "a music loop (the menu's is 12.8 s) runs longer than an effect, never without end";
    EXPECT_GT(rms(a.samples), 0.03f);
    EXPECT_NEAR(peak(a.samples), 0.9f, 1e-4f) << "normalised to the default gain";
    // The lengths must agree before memcmp reads a.frames() floats from both buffers.
    ASSERT_EQ(a.frames(), b.frames());
    EXPECT_EQ(std::memcmp(a.samples.data(), b.samples.data(), a.frames() * sizeof(float)), 0);
    // peak() passes over a NaN, since std::max(m, NaN) keeps m, so each sample is looked at on its
    // own here.
    for (float x : a.samples)
        ASSERT_TRUE(std::isfinite(x));
}

// The preset's name becomes the end of the test's name. gtest accepts only letters, digits and
// underscores there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(Presets, EveryPreset, ::testing::ValuesIn(Synth::presetNames()),
                         [](const auto& info) { return info.param; });

class LoopedPreset : public ::testing::TestWithParam<const char*> {};

TEST_P(LoopedPreset, EndRunsIntoTheStartWithoutAClick) {
    const std::vector<float> s = render(preset(GetParam())).samples;
    std::vector<float> steps;
    for (size_t i = 1; i < s.size(); ++i)
        steps.push_back(std::abs(s[i] - s[i - 1]));
    std::sort(steps.begin(), steps.end());
    // When a loop repeats, the last sample is followed by the first. That jump is held against the
    // step 99 percent of the way up the sorted list, so a few rare big steps inside the sound do
    // not raise the limit. With 48000 steps the index is 47520.
    EXPECT_LE(std::abs(s.front() - s.back()), steps[steps.size() * 99 / 100])
        << "the jump at the seam is no bigger than the sound's own steps";
}

INSTANTIATE_TEST_SUITE_P(Loops, LoopedPreset, ::testing::Values("chaseMusic", "wind", "static", "roomTone", "menuMusic"));

TEST(Synth, ListsTheGamesSounds) {
    for (const char* name : {"creak", "footstepWood", "footstepGrass", "door", "piano", "shot", "explosion",
                             "static", "chaseMusic", "growl"})
        EXPECT_NE(std::find(Synth::presetNames().begin(), Synth::presetNames().end(), name),
                  Synth::presetNames().end())
            << name;
}

TEST(Synth, GrowlVariantsDifferBySeedAndPitch) {
    const SoundBuffer base = render(preset("growl", 1));
    for (const SynthParams& other : {preset("growl", 2), preset("growl", 1, 1.3f)}) {
        const SoundBuffer b = render(other);
        // The lengths are compared first, so memcmp is skipped when one buffer is shorter. A
        // different length already counts as a different sound.
        const bool same = b.frames() == base.frames() &&
                          std::memcmp(b.samples.data(), base.samples.data(), b.frames() * sizeof(float)) == 0;
        EXPECT_FALSE(same) << "seed " << other.seed << " pitch " << other.pitch;
    }
}

TEST(Synth, CustomSineHasItsFrequencyLengthAndGain) {
    SynthParams p;
    p.frequency = 1000;
    p.duration = 0.5f;
    p.attack = p.release = 0.01f;
    p.sustain = 1;
    p.gain = 0.5f;
    const SoundBuffer b = render(p);
    // 24000 frames for 0.5 s means a rate of 48000 frames per second.
    EXPECT_EQ(b.frames(), 24000u);
    int crossings = 0;
    // Counts sign changes between neighbouring samples. 1000 Hz for 0.5 s is 500 cycles, so 1000
    // changes, and the tolerance of 4 leaves room at the two ends.
    for (size_t i = 1; i < b.frames(); ++i)
        crossings += (b.samples[i - 1] < 0) != (b.samples[i] < 0);
    EXPECT_NEAR(crossings, 1000, 4) << "two crossings per cycle";
    EXPECT_NEAR(peak(b.samples), 0.5f, 1e-4f);
    EXPECT_NEAR(b.samples.back(), 0, 0.01f) << "released to silence";
}

TEST(Synth, LowpassTakesTheEdgeOffNoise) {
    SynthParams p;
    p.wave = "noise";
    p.duration = 0.5f;
    const SoundBuffer raw = render(p);
    p.lowpass = 300;
    const SoundBuffer soft = render(p);
    // Adds up the steps between neighbouring samples, so fast wiggles weigh more than slow swings:
    // {0, 1, 0} gives 2 and {0, 0.5, 1} gives 1. The sums compare fairly because both sounds have
    // the same duration.
    const auto roughness = [](const std::vector<float>& s) {
        double d = 0;
        for (size_t i = 1; i < s.size(); ++i)
            d += std::abs(s[i] - s[i - 1]);
        return d;
    };
    EXPECT_LT(roughness(soft.samples), 0.3 * roughness(raw.samples));
}

// The expected text is only a part of the error, so the rest of the message may change freely.
struct BadParams {
    SynthParams params;
    const char* expected;
};

// Takes a plain function pointer, to which a lambda without captures converts. Each case below can
// thus spoil one field of otherwise default parameters within the list itself.
SynthParams with(void (*edit)(SynthParams&)) {
    SynthParams p;
    edit(p);
    return p;
}

class SynthErrors : public ::testing::TestWithParam<BadParams> {};

TEST_P(SynthErrors, NameTheField) {
    std::string error;
    const SoundBuffer b = Synth::render(GetParam().params, error);
    EXPECT_EQ(b.frames(), 0u);
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

// The expected texts name the field and mostly the refused value too. NaN has a case of its own
// because comparisons with it are false, so a check of the form "below the minimum or above the
// maximum" would let it pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, SynthErrors,
    ::testing::Values(BadParams{preset("squeak"), "synth.preset \"squeak\" is not a preset (creak, "},
                      BadParams{preset("creak", 0, 9), "synth.pitch 9 is outside 0.25..4"},
                      BadParams{with([](SynthParams& p) { p.gain = -1; }), "synth.gain"},
                      BadParams{with([](SynthParams& p) { p.wave = "pulse"; }), "synth.wave \"pulse\""},
                      BadParams{with([](SynthParams& p) { p.duration = 0; }), "synth.duration 0"},
                      BadParams{with([](SynthParams& p) { p.duration = std::nanf(""); }), "synth.duration"},
                      BadParams{with([](SynthParams& p) { p.frequency = 5; }), "synth.frequency 5"},
                      BadParams{with([](SynthParams& p) { p.release = -1; }), "synth.release -1"},
                      BadParams{with([](SynthParams& p) { p.highpass = 30000; }), "synth.highpass 30000"}));

TEST(SoundBank, CachesByParameters) {
    SoundBank bank;
    std::string error;
    const auto a = bank.get(preset("thud", 1), error);
    const auto b = bank.get(preset("thud", 1), error);
    const auto c = bank.get(preset("thud", 2), error);
    EXPECT_TRUE(a);
    // Compares the returned handles, not the samples: equal parameters must give the very same
    // cached sound.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(bank.size(), 2u);
    SynthParams custom = preset("thud", 1);
    custom.frequency = 99; // presets read no custom field
    EXPECT_EQ(bank.get(custom, error), a);
    EXPECT_FALSE(bank.get(preset("nope"), error));
    EXPECT_NE(error, "");
    // The failed sound leaves no entry behind, and the custom frequency added none, so the two
    // seeds of thud are still all that is counted.
    EXPECT_EQ(bank.size(), 2u);
}

// Sounds rendered together ahead of time on several threads are the very samples get() would
// render on its own; a bad one is left for get() to report.
TEST(SoundBank, PreparedSoundsAreTheSamplesGetRenders) {
    std::vector<SynthParams> all;
    for (const std::string& name : Synth::presetNames())
        all.push_back(preset(name, 5));
    all.push_back(preset("thud", 5)); // twice: rendered once
    all.push_back(preset("nope"));
    SoundBank prepared, alone;
    prepared.prepare(all);
    // The second thud falls together with the one from the loop and the unknown name adds nothing.
    // The count therefore holds only while thud is itself a listed preset.
    EXPECT_EQ(prepared.size(), Synth::presetNames().size());
    std::string error;
    for (const std::string& name : Synth::presetNames()) {
        const auto a = prepared.get(preset(name, 5), error);
        const auto b = alone.get(preset(name, 5), error);
        ASSERT_TRUE(a && b) << name;
        ASSERT_EQ(a->frames(), b->frames()) << name;
        EXPECT_EQ(std::memcmp(a->samples.data(), b->samples.data(), a->frames() * sizeof(float)), 0) << name;
    }
    EXPECT_FALSE(prepared.get(preset("nope"), error));
    EXPECT_NE(error, "");
}

// A second scene's sounds arrive while the first scene's still render: the first ones not begun
// are rendered when asked for, and a bank dropped mid-way stops without waiting for the rest.
TEST(SoundBank, ANewPrepareOrTheBanksEndCutsTheRenderingShort) {
    std::vector<SynthParams> first, second;
    for (const std::string& name : Synth::presetNames()) {
        first.push_back(preset(name, 1));
        second.push_back(preset(name, 2));
    }
    SoundBank bank, alone;
    bank.prepare(first);
    bank.prepare(second);
    // Both sets count as soon as prepare() has returned, and the seeds 1 and 2 keep their entries
    // apart.
    EXPECT_EQ(bank.size(), 2 * Synth::presetNames().size());
    std::string error;
    for (const auto* set : {&first, &second})
        for (const SynthParams& p : *set) {
            const auto a = bank.get(p, error);
            const auto b = alone.get(p, error);
            ASSERT_TRUE(a && b) << p.cacheKey();
            ASSERT_EQ(a->samples, b->samples) << p.cacheKey();
        }
    // Nothing is asked of this bank. It goes out of scope right after prepare(), and the test
    // passes by getting through its destructor.
    SoundBank dropped;
    dropped.prepare(first);
}

} // namespace
} // namespace nl
