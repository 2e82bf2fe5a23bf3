#include "platform/audio/SynthPresets.h"

#include "platform/audio/SynthFilter.h"

#include <algorithm>
#include <cmath>

namespace nl {
namespace {

using Samples = std::vector<float>;
constexpr float kRate = static_cast<float>(kAudioSampleRate);
constexpr float kTwoPi = 6.28318531f;
constexpr float kPi = 3.14159265f;
constexpr size_t kRetune = 16; // frames between cutoff changes of a sweeping filter (0.33 ms)

size_t framesOf(float seconds) { return static_cast<size_t>(std::max(seconds, 0.f) * kRate + 0.5f); }
Samples silence(float seconds) { return Samples(framesOf(seconds), 0.f); }
float timeOf(size_t frame) { return static_cast<float>(frame) / kRate; }
float vary(SynthNoise& rng, float amount) { return 1.f + amount * rng.bipolar(); }
float frac(double x) { return static_cast<float>(x - std::floor(x)); }

// A sine whose pitch falls from f0 towards f1 while it decays with time constant tau (s).
void addThump(Samples& out, float at, float f0, float f1, float tau, float amp) {
    const size_t start = framesOf(at), end = std::min(out.size(), start + framesOf(8 * tau));
    float phase = 0;
    for (size_t i = start; i < end; ++i) {
        const float t = timeOf(i - start);
        phase += kTwoPi * (f1 + (f0 - f1) * std::exp(-2 * t / tau)) / kRate;
        out[i] += amp * std::min(1.f, t / 0.002f) * std::exp(-t / tau) * std::sin(phase);
    }
}

enum class Band { Low, Mid, High };

struct Burst {
    float at = 0;       // start, s
    float tau = 0.01f;  // decay time constant, s
    float cutoff = 1000; // Hz
    float q = 0.707f;
    Band band = Band::Low;
    float amp = 1;
    float attack = 0.001f; // s
};

// White noise through a filter, shaped by a linear attack and an exponential decay.
void addNoise(Samples& out, SynthNoise& rng, const Burst& b) {
    SynthFilter f;
    f.set(b.cutoff, b.q);
    const size_t start = framesOf(b.at), end = std::min(out.size(), start + framesOf(b.attack + 8 * b.tau));
    for (size_t i = start; i < end; ++i) {
        const float t = timeOf(i - start);
        const auto o = f.process(rng.bipolar());
        const float x = b.band == Band::Low ? o.low : b.band == Band::Mid ? o.band : o.high;
        out[i] += b.amp * std::min(1.f, t / b.attack) * std::exp(-std::max(0.f, t - b.attack) / b.tau) * x;
    }
}

void normalize(Samples& s, float peak) {
    float m = 0;
    for (float x : s)
        m = std::max(m, std::abs(x));
    if (m > 0)
        for (float& x : s)
            x *= peak / m;
}

// Folds the part past `loopSeconds` back over the start, so the end runs into the start
// without a click; equal power suits noise, linear suits signals that repeat exactly.
void foldLoop(Samples& s, float loopSeconds, float fadeSeconds, bool equalPower) {
    const size_t n = framesOf(loopSeconds), fade = std::min(framesOf(fadeSeconds), s.size() - n);
    for (size_t i = 0; i < fade; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(fade);
        const float in = equalPower ? std::sin(w * kPi / 2) : w;
        const float out = equalPower ? std::cos(w * kPi / 2) : 1 - w;
        s[i] = s[i] * in + s[n + i] * out;
    }
    s.resize(n);
}

Samples creak(const SynthParams& p, SynthNoise& rng) {
    const float dur = 0.7f + 0.4f * rng.uniform();
    const float centre = 520.f * p.pitch * vary(rng, 0.15f);
    Samples out = silence(dur);
    SynthFilter body, overtone;
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float shape = std::sin(kPi * timeOf(i) / dur);
        phase += (18.f + 40.f * shape) * p.pitch / kRate; // stick-slip pulses per second
        float pulse = 0.02f * rng.bipolar();
        if (phase >= 1) {
            phase -= 1;
            pulse += 0.6f + 0.4f * rng.uniform();
        }
        if (i % kRetune == 0) {
            body.set(centre * (0.8f + 0.4f * shape), 14.f);
            overtone.set(centre * 2.7f * (0.9f + 0.2f * shape), 10.f);
        }
        out[i] = std::sqrt(shape) * (body.process(pulse).band + 0.5f * overtone.process(pulse).band);
    }
    return out;
}

Samples footstepWood(const SynthParams& p, SynthNoise& rng) {
    Samples out = silence(0.3f);
    const float v = p.pitch * vary(rng, 0.08f);
    addThump(out, 0, 140 * v, 70 * v, 0.035f, 1.f);
    addNoise(out, rng, {.tau = 0.012f, .cutoff = 1600 * v, .amp = 0.8f});
    addNoise(out, rng, {.at = 0.002f, .tau = 0.025f, .cutoff = 750 * v, .q = 6, .band = Band::Mid, .amp = 2.5f});
    return out;
}

Samples footstepGrass(const SynthParams& p, SynthNoise& rng) {
    Samples out = silence(0.35f);
    const float v = p.pitch * vary(rng, 0.1f);
    addNoise(out, rng, {.tau = 0.07f, .cutoff = 2500 * v, .q = 0.8f, .band = Band::Mid, .amp = 0.5f, .attack = 0.015f});
    for (int i = 0; i < 40; ++i) {
        const float at = 0.22f * rng.uniform() * rng.uniform(); // crackles bunch up early
        addNoise(out, rng, {.at = at, .tau = 0.003f, .cutoff = 4000 * v, .band = Band::High, .amp = 0.3f + 0.7f * rng.uniform()});
    }
    return out;
}

Samples door(const SynthParams& p, SynthNoise& rng) {
    SynthParams hinge = p;
    hinge.pitch = p.pitch * 0.7f;
    Samples out = creak(hinge, rng);
    normalize(out, 0.6f);
    const float end = timeOf(out.size());
    out.resize(framesOf(end + 0.7f), 0.f);
    addNoise(out, rng, {.at = end + 0.05f, .tau = 0.004f, .cutoff = 3000 * p.pitch, .q = 3, .band = Band::Mid, .amp = 3.f});
    addThump(out, end + 0.06f, 110 * p.pitch, 55 * p.pitch, 0.08f, 1.2f);
    addNoise(out, rng, {.at = end + 0.06f, .tau = 0.05f, .cutoff = 500 * p.pitch, .amp = 1.f});
    return out;
}

// One struck string: slightly stretched harmonics, the higher ones dying faster. Each
// harmonic is a rotating phasor with a per-frame decay factor (cheaper than sin and exp).
void addPianoNote(Samples& out, float at, float f, float amp) {
    const size_t start = framesOf(at), end = std::min(out.size(), start + framesOf(2.5f));
    const size_t attack = framesOf(0.003f);
    for (int k = 1; k <= 8; ++k) {
        const double fk = f * k * std::sqrt(1.0 + 0.0004 * k * k);
        if (fk > 20000)
            break;
        const double tau = 1.4 / (1.0 + 0.7 * k), step = 2 * 3.14159265358979 * fk / kRate;
        const double turnCos = std::cos(step), turnSin = std::sin(step), fade = std::exp(-1.0 / (tau * kRate));
        double re = 1, im = 0, level = amp / std::pow(static_cast<double>(k), 1.3);
        for (size_t i = start; i < end; ++i) {
            const double rise = std::min<double>(1.0, static_cast<double>(i - start) / static_cast<double>(attack));
            out[i] += static_cast<float>(level * rise * im);
            const double r = re * turnCos - im * turnSin;
            im = re * turnSin + im * turnCos;
            re = r;
            level *= fade;
        }
    }
}

Samples piano(const SynthParams& p, SynthNoise& rng) {
    struct Note {
        int semitones; // from A4
        int beats;
    };
    static const Note tune[] = {{7, 1}, {5, 1}, {3, 1}, {2, 1}, {0, 2}, {3, 1}, {2, 1}, {-2, 2}, {0, 3}};
    const float beat = 0.38f;
    int beats = 0;
    for (const Note& n : tune)
        beats += n.beats;
    Samples out = silence(static_cast<float>(beats) * beat + 1.5f);
    float at = 0;
    for (const Note& n : tune) {
        const float f = 440.f * p.pitch * std::pow(2.f, static_cast<float>(n.semitones) / 12.f);
        addPianoNote(out, at, f, 0.9f * vary(rng, 0.1f));
        at += static_cast<float>(n.beats) * beat;
    }
    return out;
}

Samples shot(const SynthParams& p, SynthNoise& rng) {
    Samples out = silence(1.2f);
    const float v = p.pitch * vary(rng, 0.05f);
    addNoise(out, rng, {.tau = 0.008f, .cutoff = 6000 * v, .q = 0.5f, .amp = 1.5f, .attack = 0.0005f});
    addNoise(out, rng, {.tau = 0.12f, .cutoff = 1800 * v, .amp = 0.8f});
    addThump(out, 0, 160 * v, 45 * v, 0.15f, 0.9f);
    addNoise(out, rng, {.at = 0.02f, .tau = 0.35f, .cutoff = 700 * v, .amp = 0.25f, .attack = 0.02f});
    return out;
}

Samples explosion(const SynthParams& p, SynthNoise& rng) {
    Samples out = silence(3.2f);
    const float v = p.pitch * vary(rng, 0.05f);
    SynthFilter f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        if (i % kRetune == 0)
            f.set((150 + 4000 * std::exp(-t / 0.45f)) * v, 0.8f);
        out[i] = std::min(1.f, t / 0.005f) * std::exp(-t / 0.9f) * f.process(rng.bipolar()).low;
    }
    addThump(out, 0, 70 * v, 25 * v, 0.6f, 0.9f);
    for (int i = 0; i < 30; ++i)
        addNoise(out, rng, {.at = 1.5f * rng.uniform() * rng.uniform(), .tau = 0.006f, .cutoff = 2500 * v,
                            .q = 1, .band = Band::Mid, .amp = 0.4f * rng.uniform()});
    return out;
}

Samples staticNoise(const SynthParams& p, SynthNoise& rng) {
    const float loop = 2.f, fade = 0.1f;
    Samples out = silence(loop + fade);
    SynthFilter f;
    f.set(3200 * p.pitch, 0.6f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float x = rng.bipolar(), flutter = 0.75f + 0.25f * std::sin(kTwoPi * 7 * timeOf(i));
        out[i] = flutter * (0.5f * x + f.process(x).band);
    }
    for (int i = 0; i < 25; ++i)
        addNoise(out, rng, {.at = loop * rng.uniform(), .tau = 0.002f, .cutoff = 5000, .band = Band::High, .amp = 1.5f * rng.uniform()});
    foldLoop(out, loop, fade, true);
    return out;
}

// A heartbeat over a low drone; every tone makes whole cycles per loop so the loop is seamless.
Samples chaseMusic(const SynthParams& p, SynthNoise& rng) {
    const int beats = 8;
    const float beat = 0.6f, loop = static_cast<float>(beats) * beat, fade = 0.05f;
    Samples out = silence(loop + fade);
    const auto whole = [loop](float f) { return std::round(f * loop) / loop; };
    const double f1 = whole(55 * p.pitch), f2 = whole(55.6f * p.pitch), f3 = whole(880 * p.pitch), trem = whole(5);
    SynthFilter lp;
    lp.set(260, 0.9f);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float saw = frac(f1 * t) + frac(f2 * t) - 1.f;
        const float swell = 0.6f + 0.4f * std::sin(kTwoPi * static_cast<float>(t / loop));
        const float high = 0.025f * std::sin(kTwoPi * frac(f3 * t)) * (0.5f + 0.5f * std::sin(kTwoPi * frac(trem * t)));
        out[i] = 0.36f * swell * lp.process(saw).low + high;
    }
    foldLoop(out, loop, fade, false); // only the drone crosses the seam; the beats start after it
    for (int b = 0; b < beats; ++b) {
        const float at = static_cast<float>(b) * beat;
        addThump(out, at, 75 * p.pitch, 42 * p.pitch, 0.07f, 1.f);
        addThump(out, at + 0.17f, 68 * p.pitch, 40 * p.pitch, 0.06f, 0.7f);
        addNoise(out, rng, {.at = at, .tau = 0.03f, .cutoff = 300, .amp = 0.3f});
    }
    return out;
}

struct VoiceShape {
    float f0;              // Hz
    float duration;        // s
    float formants[3];     // Hz
    float roughness;       // 0..1: alternate pulses weaker, a rasp
    float breath;          // noise share of the source
    float vibratoRate;     // Hz
    float vibratoDepth;    // fraction of f0
    float syllableRate;    // Hz
    float syllablePhase;   // radians
};

// A pulse train through three formant filters, with a rise-and-fall pitch contour.
Samples renderVoice(const VoiceShape& v, SynthNoise& rng) {
    Samples out = silence(v.duration);
    SynthFilter a, b, c;
    a.set(v.formants[0], 6);
    b.set(v.formants[1], 8);
    c.set(v.formants[2], 10);
    float phase = 0;
    bool odd = false;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i), x = t / v.duration;
        const float contour = 1 + 0.15f * std::sin(kPi * x) - 0.12f * x * x;
        phase += v.f0 * contour * (1 + v.vibratoDepth * std::sin(kTwoPi * v.vibratoRate * t)) / kRate;
        if (phase >= 1) {
            phase -= 1;
            odd = !odd;
        }
        const float source = (odd ? 1 - v.roughness : 1.f) * (1 - 2 * phase) + v.breath * rng.bipolar();
        const float voiced = a.process(source).band + 0.6f * b.process(source).band + 0.3f * c.process(source).band;
        const float env = std::min(1.f, t / 0.08f) * std::min(1.f, (v.duration - t) / 0.3f);
        out[i] = env * (0.7f + 0.3f * std::sin(kTwoPi * v.syllableRate * t + v.syllablePhase)) * voiced;
    }
    return out;
}

Samples growl(const SynthParams& p, SynthNoise& rng) {
    static const float vowels[4][3] = {{700, 1150, 2600}, {450, 800, 2500}, {350, 950, 2400}, {550, 1650, 2500}};
    const float* f = vowels[rng.next() % 4];
    const float shift = 0.85f + 0.2f * rng.uniform();
    VoiceShape v{(70 + 30 * rng.uniform()) * p.pitch, 1.0f + 0.8f * rng.uniform(),
                 {f[0] * shift, f[1] * shift, f[2] * shift}, 0.3f + 0.4f * rng.uniform(), 0.25f,
                 4 + 2 * rng.uniform(), 0.02f, 2.5f + 2 * rng.uniform(), kTwoPi * rng.uniform()};
    return renderVoice(v, rng);
}

Samples scream(const SynthParams& p, SynthNoise& rng) {
    const float shift = 0.95f + 0.15f * rng.uniform();
    VoiceShape v{(620 + 120 * rng.uniform()) * p.pitch, 1.1f + 0.4f * rng.uniform(),
                 {900 * shift, 1500 * shift, 3000 * shift}, 0.15f, 0.35f, 6, 0.03f, 1.5f, 0};
    return renderVoice(v, rng);
}

// A catch: a low hit and a burst of hiss under a rasping, wide-open shriek.
Samples jumpscare(const SynthParams& p, SynthNoise& rng) {
    VoiceShape v{(480 + 90 * rng.uniform()) * p.pitch, 1.6f, {1100, 1900, 3300}, 0.8f, 0.55f,
                 9, 0.06f, 0.6f, 0};
    Samples out = renderVoice(v, rng);
    addThump(out, 0, 120 * p.pitch, 38 * p.pitch, 0.18f, 1.4f);
    addNoise(out, rng, {.tau = 0.25f, .cutoff = 2500 * p.pitch, .amp = 0.6f});
    return out;
}

// An enemy has seen the player: a stabbed cluster of close, clashing tones over a bow scrape.
Samples sting(const SynthParams& p, SynthNoise& rng) {
    const float length = 1.6f;
    Samples out = silence(length);
    const float base = 440 * p.pitch * vary(rng, 0.03f);
    const float ratios[] = {1.f, 1.059f, 1.414f, 2.12f};
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        const float env = std::min(1.f, t / 0.01f) * std::exp(-t / 0.45f);
        float v = 0;
        for (float r : ratios)
            v += 2 * frac(base * r * t * (1 + 0.004f * std::sin(kTwoPi * 6 * t))) - 1;
        out[i] = 0.18f * env * v;
    }
    addNoise(out, rng, {.tau = 0.5f, .cutoff = 4200 * p.pitch, .q = 2, .band = Band::Mid, .amp = 0.35f});
    return out;
}

// Right beside the bed: a long breathy hiss with a faint voice inside it.
Samples underbedHiss(const SynthParams& p, SynthNoise& rng) {
    VoiceShape v{(95 + 20 * rng.uniform()) * p.pitch, 2.2f, {2400, 3600, 5200}, 0.6f, 0.95f,
                 3, 0.04f, 1.2f, kTwoPi * rng.uniform()};
    Samples out = renderVoice(v, rng);
    addNoise(out, rng, {.at = 0.1f, .tau = 0.9f, .cutoff = 5500 * p.pitch, .q = 1.5f, .band = Band::High,
                        .amp = 0.4f, .attack = 0.5f});
    return out;
}

Samples thud(const SynthParams& p, SynthNoise& rng) {
    Samples out = silence(0.5f);
    const float v = p.pitch * vary(rng, 0.08f);
    addThump(out, 0, 95 * v, 45 * v, 0.09f, 1.f);
    addNoise(out, rng, {.tau = 0.04f, .cutoff = 500 * v, .amp = 0.8f});
    return out;
}

// Filtered noise whose cutoff, resonance and level drift in whole cycles per loop.
Samples wind(const SynthParams& p, SynthNoise& rng) {
    const float loop = 6.f, fade = 0.5f;
    Samples out = silence(loop + fade);
    SynthFilter f;
    const float phase = kTwoPi * rng.uniform();
    for (size_t i = 0; i < out.size(); ++i) {
        const float w = kTwoPi * timeOf(i) / loop;
        if (i % kRetune == 0)
            f.set((350 + 200 * std::sin(w + phase) + 120 * std::sin(3 * w + 1)) * p.pitch, 1.5f + std::sin(2 * w));
        out[i] = (0.6f + 0.4f * std::sin(2 * w + 2)) * f.process(rng.bipolar()).band;
    }
    foldLoop(out, loop, fade, true);
    return out;
}

// Picking something up: a short rustle of cloth and a small knock of the object in the hand.
Samples pickup(const SynthParams& p, SynthNoise& rng) {
    Samples out = silence(0.35f);
    const float v = p.pitch * vary(rng, 0.1f);
    addNoise(out, rng, {.tau = 0.05f, .cutoff = 2500 * v, .q = 0.8f, .band = Band::Mid, .amp = 0.5f, .attack = 0.02f});
    addNoise(out, rng, {.at = 0.07f, .tau = 0.006f, .cutoff = 1800 * v, .q = 4, .band = Band::Mid, .amp = 1.5f});
    addThump(out, 0.07f, 220 * v, 140 * v, 0.03f, 0.5f);
    return out;
}

// A locked handle pressed down: three metal clacks of the latch against its keeper.
Samples locked(const SynthParams& p, SynthNoise& rng) {
    Samples out = silence(0.6f);
    for (int k = 0; k < 3; ++k) {
        const float at = 0.13f * static_cast<float>(k) * vary(rng, 0.15f), v = p.pitch * vary(rng, 0.05f);
        addNoise(out, rng, {.at = at, .tau = 0.008f, .cutoff = 3200 * v, .q = 6, .band = Band::Mid, .amp = 2.f});
        addThump(out, at, 180 * v, 120 * v, 0.025f, 0.6f);
    }
    return out;
}

// A toilet flush: a rising rush of water that drains away, its pitch sinking with the level.
Samples flush(const SynthParams& p, SynthNoise& rng) {
    Samples out = silence(3.f);
    SynthFilter f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        if (i % kRetune == 0)
            f.set((900 - 220 * t) * p.pitch, 1.2f);
        const float level = std::min(1.f, t / 0.25f) * std::exp(-std::max(0.f, t - 0.8f) / 0.7f);
        out[i] = level * (f.process(rng.bipolar()).band + 0.15f * rng.bipolar());
    }
    return out;
}

// A wooden drawer run along its runners: a grainy rumble of rubbing wood, rising and falling
// with the speed of the pull, and a soft knock as it reaches its stop.
Samples drawer(const SynthParams& p, SynthNoise& rng) {
    const float slide = 0.32f * vary(rng, 0.1f);
    Samples out = silence(slide + 0.25f);
    SynthFilter rub;
    rub.set(650 * p.pitch * vary(rng, 0.1f), 1.6f);
    for (size_t i = 0; i < framesOf(slide); ++i) {
        const float t = timeOf(i) / slide;
        const float grain = rng.uniform() < 0.02f ? 1.8f : 1.f; // the runners catch now and then
        out[i] = std::sin(kPi * t) * grain * rub.process(rng.bipolar()).band;
    }
    normalize(out, 0.6f);
    addThump(out, slide, 160 * p.pitch, 90 * p.pitch, 0.03f, 0.45f);
    addNoise(out, rng, {.at = slide, .tau = 0.01f, .cutoff = 1400 * p.pitch, .q = 2, .band = Band::Mid, .amp = 0.5f});
    return out;
}

// Traps, puzzles and the garage.

// Steel jaws slamming shut: a sharp ringing hit over a low thump.
Samples trapSnap(const SynthParams& p, SynthNoise& rng) {
    Samples out = silence(0.8f);
    const float v = p.pitch * vary(rng, 0.05f);
    addThump(out, 0, 180 * v, 90 * v, 0.05f, 0.8f);
    addNoise(out, rng, {.tau = 0.01f, .cutoff = 5000 * v, .band = Band::High, .amp = 1.5f});
    for (float f : {1250.f, 2730.f, 4100.f})
        addNoise(out, rng, {.tau = 0.18f, .cutoff = f * v, .q = 40, .band = Band::Mid, .amp = 3.f});
    return out;
}

// A loose metal part knocked about: two dull clanks.
Samples metalClank(const SynthParams& p, SynthNoise& rng) {
    Samples out = silence(0.6f);
    const float v = p.pitch * vary(rng, 0.08f);
    for (float at : {0.f, 0.09f + 0.05f * rng.uniform()}) {
        addThump(out, at, 240 * v, 160 * v, 0.03f, 0.6f);
        addNoise(out, rng, {.at = at, .tau = 0.08f, .cutoff = 1900 * v, .q = 18, .band = Band::Mid, .amp = 2.f});
    }
    return out;
}

// Cutters biting through rope or chain: a crisp snap with a short metallic tail.
Samples snip(const SynthParams& p, SynthNoise& rng) {
    Samples out = silence(0.4f);
    const float v = p.pitch * vary(rng, 0.06f);
    addNoise(out, rng, {.tau = 0.006f, .cutoff = 6000 * v, .band = Band::High, .amp = 1.2f});
    addNoise(out, rng, {.at = 0.004f, .tau = 0.05f, .cutoff = 3200 * v, .q = 25, .band = Band::Mid, .amp = 1.5f});
    return out;
}

// A screwdriver turning a stiff screw: a run of small ratchet ticks.
Samples ratchet(const SynthParams& p, SynthNoise& rng) {
    Samples out = silence(0.8f);
    const float v = p.pitch * vary(rng, 0.05f);
    for (int i = 0; i < 9; ++i)
        addNoise(out, rng, {.at = 0.08f * static_cast<float>(i) + 0.01f * rng.uniform(), .tau = 0.008f,
                            .cutoff = 2600 * v, .q = 8, .band = Band::Mid, .amp = 0.7f + 0.3f * rng.uniform()});
    return out;
}

// A nailed plank wrenched off: splintering crackle over a hollow knock.
Samples woodBreak(const SynthParams& p, SynthNoise& rng) {
    Samples out = silence(0.9f);
    const float v = p.pitch * vary(rng, 0.08f);
    addThump(out, 0, 120 * v, 60 * v, 0.06f, 1.f);
    for (int i = 0; i < 30; ++i) {
        const float at = 0.35f * rng.uniform() * rng.uniform();
        addNoise(out, rng, {.at = at, .tau = 0.006f, .cutoff = 1800 * v, .q = 3, .band = Band::Mid, .amp = 0.4f + rng.uniform()});
    }
    return out;
}

// A garage door motor hauling the door up: a low hum with rattling under a slow swell.
Samples garageMotor(const SynthParams& p, SynthNoise& rng) {
    const float dur = 3.5f;
    Samples out = silence(dur);
    SynthFilter rattle;
    rattle.set(900 * p.pitch, 3);
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        const float swell = std::min(1.f, t / 0.3f) * std::min(1.f, (dur - t) / 0.5f);
        phase += kTwoPi * 55 * p.pitch / kRate;
        out[i] = swell * (0.5f * std::sin(phase) + 0.25f * std::sin(2 * phase) + 0.4f * rattle.process(rng.bipolar()).band);
    }
    return out;
}

// The jaws of a trap prised apart: the spring groaning open, then the trap dropped aside.
Samples trapOpen(const SynthParams& p, SynthNoise& rng) {
    Samples out = silence(1.1f);
    const float v = p.pitch * vary(rng, 0.05f);
    SynthFilter spring;
    for (size_t i = 0; i < framesOf(0.5f); ++i) {
        const float t = timeOf(i);
        if (i % kRetune == 0)
            spring.set((700 + 900 * t) * v, 12);
        out[i] += 0.8f * std::sin(kPi * t / 0.5f) * spring.process(rng.bipolar()).band;
    }
    addThump(out, 0.55f, 200 * v, 120 * v, 0.04f, 0.7f);
    for (float f : {980.f, 2310.f})
        addNoise(out, rng, {.at = 0.55f, .tau = 0.12f, .cutoff = f * v, .q = 30, .band = Band::Mid, .amp = 2.f});
    return out;
}

// A clay pot landing on boards: a hollow knock with the short ring of fired clay.
Samples potKnock(const SynthParams& p, SynthNoise& rng) {
    Samples out = silence(0.5f);
    const float v = p.pitch * vary(rng, 0.1f);
    addThump(out, 0, 260 * v, 150 * v, 0.035f, 0.9f);
    addNoise(out, rng, {.tau = 0.012f, .cutoff = 1400 * v, .q = 2, .band = Band::Mid, .amp = 1.f});
    for (float f : {1150.f, 2700.f})
        addNoise(out, rng, {.tau = 0.06f, .cutoff = f * v, .q = 25, .band = Band::Mid, .amp = 1.4f});
    return out;
}

// An old car started and driven off: the starter's whine, the engine catching, then its
// throb rising with the revs as it pulls away.
Samples carEngine(const SynthParams& p, SynthNoise& rng) {
    const float dur = 5.f, start = 0.6f;
    Samples out = silence(dur);
    SynthFilter exhaust;
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        if (t < start) {
            const float crank = 0.5f + 0.5f * std::sin(kTwoPi * 9 * t);
            out[i] = 0.3f * crank * std::sin(kTwoPi * 320 * p.pitch * t) + 0.1f * rng.bipolar() * crank;
            continue;
        }
        const float run = t - start, revs = 28 + 22 * std::min(1.f, run / 3.f); // firings per second
        phase += revs * p.pitch / kRate;
        if (i % kRetune == 0)
            exhaust.set(180 * p.pitch * (1 + run / 4), 2);
        const float firing = std::exp(-4 * frac(phase));
        const float level = std::min(1.f, run / 0.15f) * std::min(1.f, (dur - t) / 0.4f);
        out[i] = level * (0.7f * exhaust.process(firing + 0.2f * rng.bipolar()).low + 0.15f * firing);
    }
    return out;
}

// The ending: slow, warm major chords on the piano, the relief of being out.
Samples endingTheme(const SynthParams& p, SynthNoise& rng) {
    static const int chords[][3] = {{0, 4, 7}, {5, 9, 12}, {-3, 0, 4}, {7, 11, 14}, {0, 4, 12}};
    const float bar = 1.4f;
    Samples out = silence(bar * static_cast<float>(std::size(chords)) + 2.5f);
    float at = 0;
    for (const auto& chord : chords) {
        for (int n = 0; n < 3; ++n) {
            const float f = 261.63f * p.pitch * std::pow(2.f, static_cast<float>(chord[n]) / 12.f);
            addPianoNote(out, at + 0.06f * static_cast<float>(n), f, 0.5f * vary(rng, 0.1f));
        }
        addPianoNote(out, at, 65.41f * p.pitch * std::pow(2.f, static_cast<float>(chord[0]) / 12.f), 0.4f);
        at += bar;
    }
    return out;
}

// The gun's ready signal: two short soft sine blips, the second higher.
Samples pip(const SynthParams& p, SynthNoise&) {
    Samples out = silence(0.25f);
    for (const auto& [at, f] : {std::pair{0.f, 1320.f}, std::pair{0.1f, 1760.f}}) {
        const size_t start = framesOf(at), n = framesOf(0.07f);
        for (size_t i = 0; i < n && start + i < out.size(); ++i) {
            const float t = timeOf(i);
            out[start + i] += 0.5f * std::sin(kTwoPi * f * p.pitch * t) * std::min(1.f, t / 0.004f) * std::exp(-t / 0.03f);
        }
    }
    return out;
}

// The inside of a quiet old house: a low mains hum under a dull room tone, looped seamlessly
// (the hum makes whole cycles per loop).
Samples roomTone(const SynthParams& p, SynthNoise& rng) {
    const float loop = 4.f, fade = 0.4f;
    Samples out = silence(loop + fade);
    SynthFilter f;
    f.set(220 * p.pitch, 0.7f);
    const float hum = std::round(50 * p.pitch * loop) / loop;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        out[i] = 0.8f * f.process(rng.bipolar()).low + 0.05f * std::sin(kTwoPi * hum * t) +
                 0.02f * std::sin(kTwoPi * 2 * hum * t);
    }
    foldLoop(out, loop, fade, true);
    return out;
}

// A wooden prop falling off the wall: a first knock, a few bounces, a rattle as it settles.
Samples clatter(const SynthParams& p, SynthNoise& rng) {
    Samples out = silence(1.2f);
    const float v = p.pitch * vary(rng, 0.1f);
    float at = 0, amp = 1;
    for (int i = 0; i < 5; ++i) {
        addThump(out, at, 180 * v, 90 * v, 0.03f, amp);
        addNoise(out, rng, {.at = at, .tau = 0.02f, .cutoff = 900 * v, .q = 4, .band = Band::Mid, .amp = 1.8f * amp});
        at += 0.28f * std::pow(0.6f, static_cast<float>(i)) * vary(rng, 0.15f);
        amp *= 0.55f;
    }
    return out;
}

// The menu's lullaby: a slow music-box tune in a minor key over a low hum, looped. Note tails
// that run past the end are added back onto the start, so the seam is silent.
Samples menuMusic(const SynthParams& p, SynthNoise& rng) {
    static const int tune[] = {0, 3, 7, 12, 10, 7, 8, 7, 3, 5, 2, -2};
    const float beat = 0.8f, loop = beat * static_cast<float>(std::size(tune));
    Samples out = silence(loop + 2.5f);
    float at = 0;
    for (int semitones : tune) {
        const float f = 880.f * p.pitch * std::pow(2.f, static_cast<float>(semitones) / 12.f);
        addPianoNote(out, at, f, 0.35f * vary(rng, 0.15f));
        at += beat;
    }
    const auto whole = [loop](float f) { return std::round(f * loop) / loop; };
    const double hum = whole(110 * p.pitch), fifth = whole(164.8f * p.pitch);
    for (size_t i = 0; i < framesOf(loop); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float swell = 0.7f + 0.3f * std::sin(kTwoPi * static_cast<float>(t / loop));
        out[i] += swell * (0.05f * std::sin(kTwoPi * frac(hum * t)) + 0.03f * std::sin(kTwoPi * frac(fifth * t)));
    }
    const size_t n = framesOf(loop);
    for (size_t i = n; i < out.size(); ++i)
        out[i - n] += out[i];
    out.resize(n);
    return out;
}

// The ghost's: a breathy shriek sliding up when it is first seen, a falling wail when shot.
// A few detuned partials through a formant, the pitch gliding from `from` to `to` (Hz).
Samples ghostVoice(float from, float to, float seconds, float breath, SynthNoise& rng) {
    Samples out = silence(seconds);
    SynthFilter formant;
    formant.set(1400 * std::sqrt(from / 700), 3);
    float phase[3] = {0, 0.3f, 0.6f};
    const float detune[3] = {1, 1.007f, 0.994f};
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i), x = t / seconds;
        const float f = from * std::pow(to / from, x) * (1 + 0.04f * std::sin(kTwoPi * 5.5f * t));
        float tone = 0;
        for (int k = 0; k < 3; ++k) {
            phase[k] = frac(phase[k] + f * detune[k] / kRate);
            tone += std::sin(kTwoPi * phase[k]) + 0.3f * std::sin(2 * kTwoPi * phase[k]);
        }
        const float env = std::min(1.f, t / 0.05f) * std::min(1.f, (seconds - t) / 0.4f);
        out[i] = env * (0.3f * tone + formant.process(breath * rng.bipolar() + 0.2f * tone).band);
    }
    return out;
}

Samples ghostShriek(const SynthParams& p, SynthNoise& rng) {
    const float v = p.pitch * vary(rng, 0.05f);
    Samples out = ghostVoice(700 * v, 1500 * v, 1.4f, 2.5f, rng);
    addNoise(out, rng, {.tau = 0.25f, .cutoff = 5000 * v, .q = 0.7f, .band = Band::High, .amp = 0.6f, .attack = 0.01f});
    return out;
}

Samples ghostWail(const SynthParams& p, SynthNoise& rng) {
    const float v = p.pitch * vary(rng, 0.05f);
    return ghostVoice(650 * v, 260 * v, 1.8f, 1.5f, rng);
}

// A body dropping to the floor: the heavy hit, a softer second knock as it rolls, cloth.
Samples bodyFall(const SynthParams& p, SynthNoise& rng) {
    Samples out = silence(0.9f);
    const float v = p.pitch * vary(rng, 0.08f);
    addThump(out, 0, 80 * v, 38 * v, 0.12f, 1.f);
    addNoise(out, rng, {.tau = 0.06f, .cutoff = 400 * v, .amp = 1.f});
    addThump(out, 0.16f, 70 * v, 40 * v, 0.08f, 0.45f);
    addNoise(out, rng, {.at = 0.02f, .tau = 0.18f, .cutoff = 2200 * v, .q = 0.6f, .band = Band::Mid, .amp = 0.25f, .attack = 0.03f});
    return out;
}

// A walking cane falling over: a hollow wooden knock and a bounce on hard floor...
Samples caneKnock(const SynthParams& p, SynthNoise& rng) {
    Samples out = silence(0.6f);
    const float v = p.pitch * vary(rng, 0.08f);
    for (const auto& [at, amp] : {std::pair{0.f, 1.f}, std::pair{0.11f, 0.4f}, std::pair{0.17f, 0.15f}}) {
        addThump(out, at, 420 * v, 300 * v, 0.025f, amp);
        addNoise(out, rng, {.at = at, .tau = 0.015f, .cutoff = 1900 * v, .q = 6, .band = Band::Mid, .amp = 2 * amp});
    }
    return out;
}

// ...and a dull flop with a rustle on grass.
Samples caneGrass(const SynthParams& p, SynthNoise& rng) {
    Samples out = silence(0.5f);
    const float v = p.pitch * vary(rng, 0.08f);
    addThump(out, 0, 160 * v, 80 * v, 0.04f, 0.6f);
    addNoise(out, rng, {.tau = 0.05f, .cutoff = 350 * v, .amp = 0.8f});
    addNoise(out, rng, {.at = 0.01f, .tau = 0.08f, .cutoff = 3500 * v, .q = 0.5f, .band = Band::High, .amp = 0.3f, .attack = 0.02f});
    return out;
}

// A ceramic vase tipping over: a knock with the ringing, inharmonic partials of glazed clay.
Samples ceramic(const SynthParams& p, SynthNoise& rng) {
    Samples out = silence(1.f);
    const float v = p.pitch * vary(rng, 0.06f);
    for (const auto& [at, amp] : {std::pair{0.f, 1.f}, std::pair{0.2f, 0.5f}}) {
        addNoise(out, rng, {.at = at, .tau = 0.01f, .cutoff = 1200 * v, .q = 2, .band = Band::Mid, .amp = 1.5f * amp});
        const size_t start = framesOf(at);
        for (const auto& [f, tau] : {std::pair{1250.f, 0.25f}, std::pair{2710.f, 0.15f}, std::pair{4180.f, 0.09f}})
            for (size_t i = start; i < out.size(); ++i) {
                const float t = timeOf(i - start);
                out[i] += 0.25f * amp * std::exp(-t / tau) * std::sin(kTwoPi * f * v * t);
            }
    }
    return out;
}

// A menu button: the dull tick of an old light switch, a short knock under a brief click.
Samples menuClick(const SynthParams& p, SynthNoise& rng) {
    Samples out = silence(0.12f);
    addNoise(out, rng, Burst{0, 0.004f, 2600 * p.pitch * vary(rng, 0.05f), 1.2f, Band::Mid, 0.6f});
    addThump(out, 0.002f, 420 * p.pitch, 180 * p.pitch, 0.015f, 0.5f);
    return out;
}

} // namespace

const std::vector<SynthPreset>& synthPresets() {
    static const std::vector<SynthPreset> presets = {
        {"creak", creak},         {"footstepWood", footstepWood}, {"footstepGrass", footstepGrass},
        {"door", door},           {"piano", piano},               {"shot", shot},
        {"explosion", explosion}, {"static", staticNoise},        {"chaseMusic", chaseMusic},
        {"growl", growl},         {"scream", scream},             {"thud", thud},
        {"wind", wind},
        {"jumpscare", jumpscare}, {"sting", sting},           {"underbedHiss", underbedHiss},
        {"menuMusic", menuMusic}, {"menuClick", menuClick},
        {"pip", pip},             {"roomTone", roomTone},         {"clatter", clatter},
        {"trapSnap", trapSnap},   {"metalClank", metalClank},     {"snip", snip},
        {"ratchet", ratchet},     {"woodBreak", woodBreak},       {"garageMotor", garageMotor},
        {"pickup", pickup},       {"locked", locked},             {"flush", flush},
        {"ghostShriek", ghostShriek}, {"ghostWail", ghostWail},   {"bodyFall", bodyFall},
        {"caneKnock", caneKnock}, {"caneGrass", caneGrass},       {"ceramic", ceramic},
        {"drawer", drawer},
        {"trapOpen", trapOpen},   {"potKnock", potKnock},         {"carEngine", carEngine},
        {"endingTheme", endingTheme},
    };
    return presets;
}

} // namespace nl
