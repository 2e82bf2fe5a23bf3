/*
 * Lists the fields of a sound description for reflection, builds its cache key and checks its
 * ranges. validate() tests pitch and gain, which both kinds of sound use, then either the preset
 * name or the custom fields, and returns the message of the first failure. The renderer relies on
 * these limits for its divisions and table lookup, so they have to hold before any samples are
 * made.
 */
#include "platform/audio/SynthParams.h"

#include "platform/audio/Synth.h"

#include <algorithm>
#include <sstream>

namespace nl {

void SynthParams::reflect(Reflector& r) {
    r.field("preset", preset);
    r.field("seed", seed);
    r.field("pitch", pitch);
    r.field("gain", gain);
    r.field("wave", wave);
    r.field("frequency", frequency);
    r.field("endFrequency", endFrequency);
    r.field("duration", duration);
    r.field("attack", attack);
    r.field("decay", decay);
    r.field("sustain", sustain);
    r.field("release", release);
    r.field("lowpass", lowpass);
    r.field("highpass", highpass);
    r.field("vibratoRate", vibratoRate);
    r.field("vibratoDepth", vibratoDepth);
}

// Hexfloat writes each float exactly; the default six digits could give two slightly different
// sounds the same key. A new field that affects the samples must be added here too.
std::string SynthParams::cacheKey() const {
    std::ostringstream s;
    s << std::hexfloat << preset << '|' << seed << '|' << pitch << '|' << gain;
    if (!preset.empty())
        return s.str(); // a preset reads no custom field
    s << '|' << wave << '|' << frequency << '|' << endFrequency << '|' << duration << '|' << attack
      << '|' << decay << '|' << sustain << '|' << release << '|' << lowpass << '|' << highpass << '|'
      << vibratoRate << '|' << vibratoDepth;
    return s.str();
}

namespace {

// NaN fails every range test.
bool within(float v, float lo, float hi) { return v >= lo && v <= hi; }

// The range text is written by hand, so it must change together with the limits given to within().
std::string outside(const char* field, float v, const char* range) {
    std::ostringstream s;
    s << "synth." << field << ' ' << v << " is outside " << range;
    return s.str();
}

std::string validateCustom(const SynthParams& p) {
    // wave() plays a sine for a name it does not know, so a misspelt one has to be caught here.
    static const char* waves[] = {"sine", "square", "saw", "triangle", "noise"};
    if (std::find(std::begin(waves), std::end(waves), p.wave) == std::end(waves))
        return "synth.wave \"" + p.wave + "\" is not one of sine, square, saw, triangle, noise";
    if (!within(p.frequency, 20, 20000))
        return outside("frequency", p.frequency, "20..20000");
    if (p.endFrequency != 0 && !within(p.endFrequency, 20, 20000))
        return outside("endFrequency", p.endFrequency, "0 or 20..20000");
    // Zero is excluded because the glide divides by the duration, and the negated form also
    // rejects NaN. The upper limit caps a voice at 60 * 48000 = 2,880,000 samples.
    if (!(p.duration > 0 && p.duration <= 60))
        return outside("duration", p.duration, "0..60 (above 0)");
    // The times need not fit within the duration: envelope() lets the release overlap the attack
    // and decay.
    const std::pair<const char*, float> times[] = {
        {"attack", p.attack}, {"decay", p.decay}, {"release", p.release}};
    for (auto [name, v] : times)
        if (!within(v, 0, 60))
            return outside(name, v, "0..60");
    if (!within(p.sustain, 0, 1))
        return outside("sustain", p.sustain, "0..1");
    const std::pair<const char*, float> cutoffs[] = {{"lowpass", p.lowpass}, {"highpass", p.highpass}};
    for (auto [name, v] : cutoffs)
        if (!within(v, 0, 24000))
            return outside(name, v, "0..24000");
    if (!within(p.vibratoRate, 0, 100))
        return outside("vibratoRate", p.vibratoRate, "0..100");
    if (!within(p.vibratoDepth, 0, 12))
        return outside("vibratoDepth", p.vibratoDepth, "0..12");
    return {};
}

} // namespace

std::string SynthParams::validate() const {
    if (!within(pitch, 0.25f, 4))
        return outside("pitch", pitch, "0.25..4");
    if (!within(gain, 0, 1))
        return outside("gain", gain, "0..1");
    if (preset.empty())
        return validateCustom(*this);
    // These names come from the table that render() searches, so a preset accepted here is found
    // there.
    const auto& names = Synth::presetNames();
    if (std::find(names.begin(), names.end(), preset) == names.end()) {
        std::string list;
        for (const auto& n : names)
            list += (list.empty() ? "" : ", ") + n;
        return "synth.preset \"" + preset + "\" is not a preset (" + list + ")";
    }
    return {};
}

} // namespace nl
