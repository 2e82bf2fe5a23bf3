/*
 * Turns a SynthParams into samples by one of two routes: a named preset's own render function, or
 * a single voice built sample by sample from oscillator, filters and envelope. render() validates
 * first and picks the route; both end by scaling the peak to the requested gain. Each call seeds
 * its own noise source, so no random state carries over between sounds.
 */
#include "platform/audio/Synth.h"

#include "platform/audio/SynthFilter.h"
#include "platform/audio/SynthNoise.h"
#include "platform/audio/SynthPresets.h"

#include <algorithm>
#include <cmath>

namespace nl {
namespace {

constexpr float kRate = static_cast<float>(kAudioSampleRate);

uint64_t presetSeed(const std::string& name, int seed) {
    uint64_t h = 1469598103934665603ull; // FNV-1a, so each preset draws its own numbers
    for (unsigned char c : name)
        h = (h ^ c) * 1099511628211ull;
    return h ^ static_cast<uint32_t>(seed);
}

void normalize(std::vector<float>& s, float peak) {
    float m = 0;
    for (float x : s)
        m = std::max(m, std::abs(x));
    if (m > 0)
        for (float& x : s)
            x *= peak / m;
}

// A zero attack or decay never divides, because its branch cannot be taken. Release scales
// whatever level is current: with duration 0.5, release 0.2 and sustain 0.7, t = 0.4 gives 0.7 *
// 0.1 / 0.2 = 0.35.
float envelope(const SynthParams& p, float t) {
    float level = p.sustain;
    if (t < p.attack)
        level = t / p.attack;
    else if (t < p.attack + p.decay)
        level = 1 - (1 - p.sustain) * (t - p.attack) / p.decay;
    const float left = p.duration - t;
    return left < p.release ? level * left / p.release : level;
}

float wave(const std::string& shape, float phase, SynthNoise& rng) {
    if (shape == "square")
        return phase < 0.5f ? 1.f : -1.f;
    if (shape == "saw")
        return 2 * phase - 1;
    if (shape == "triangle")
        return 1 - 4 * std::abs(phase - 0.5f);
    if (shape == "noise")
        return rng.bipolar();
    return std::sin(6.28318531f * phase);
}

} // namespace

const std::vector<std::string>& Synth::presetNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& p : synthPresets())
            n.emplace_back(p.name);
        return n;
    }();
    return names;
}

SoundBuffer Synth::render(const SynthParams& params, std::string& error) {
    error = params.validate();
    if (!error.empty())
        return {};
    if (params.preset.empty())
        return renderCustom(params);
    const auto& presets = synthPresets();
    // validate() has already found this name in the same table, so the search cannot reach end().
    const auto it = std::find_if(presets.begin(), presets.end(),
                                 [&](const SynthPreset& p) { return params.preset == p.name; });
    SynthNoise rng(presetSeed(params.preset, params.seed));
    SoundBuffer out{it->render(params, rng)};
    normalize(out.samples, params.gain);
    return out;
}

SoundBuffer Synth::renderCustom(const SynthParams& p) {
    SoundBuffer out;
    out.samples.resize(static_cast<size_t>(p.duration * kRate + 0.5f));
    SynthNoise rng(static_cast<uint32_t>(p.seed));
    SynthFilter lowpass, highpass;
    lowpass.set(p.lowpass, 0.707f);
    highpass.set(p.highpass, 0.707f);
    const float f0 = p.frequency * p.pitch;
    // The ratio leaves out pitch, which therefore shifts both ends: 440 to 880 at pitch 2 runs
    // from 880 to 1760.
    const float glide = p.endFrequency > 0 ? p.endFrequency / p.frequency : 1.f;
    float phase = 0;
    for (size_t i = 0; i < out.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float vibrato = p.vibratoDepth * std::sin(6.28318531f * p.vibratoRate * t) / 12.f;
        phase += f0 * std::pow(glide, t / p.duration) * std::exp2(vibrato) / kRate;
        // floor rather than a single subtraction, since a high pitched-up voice can advance more
        // than one cycle per sample.
        phase -= std::floor(phase);
        float x = wave(p.wave, phase, rng);
        // Zero must bypass the filter: set() would clamp it to 10 Hz and remove nearly all of the
        // sound.
        if (p.lowpass > 0)
            x = lowpass.process(x).low;
        if (p.highpass > 0)
            x = highpass.process(x).high;
        out.samples[i] = x * envelope(p, t);
    }
    normalize(out.samples, p.gain);
    return out;
}

} // namespace nl
