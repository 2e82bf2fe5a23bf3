#pragma once
// The description of a procedural sound as scene files write it: a named preset, or one
// custom voice (oscillator or noise, envelope, filters).
#include "platform/core/Reflect.h"

#include <string>

namespace nl {

struct SynthParams {
    /// A preset name (see Synth::presetNames()); empty = the custom voice below.
    std::string preset;
    /// Picks the variant of a preset's random parts; equal seeds give equal samples.
    int seed = 0;
    /// Frequency factor, 0.25..4 (1 = the preset's own pitch).
    float pitch = 1;
    /// Peak level of the rendered sound, 0..1.
    float gain = 0.9f;

    /// Custom voice: "sine", "square", "saw", "triangle" or "noise".
    std::string wave = "sine";
    /// Start frequency, Hz, 20..20000 (ignored by "noise").
    float frequency = 440;
    /// End frequency of an exponential glide, Hz; 0 = no glide.
    float endFrequency = 0;
    /// Length, seconds, above 0 and at most 60.
    float duration = 0.5f;
    /// Envelope times in seconds (>= 0) and sustain level 0..1.
    float attack = 0.01f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.2f;
    /// Filter cutoffs, Hz; 0 = that filter is off.
    float lowpass = 0;
    float highpass = 0;
    /// Vibrato rate (Hz) and depth (semitones, 0..12).
    float vibratoRate = 0;
    float vibratoDepth = 0;

    /// Scene fields, named as the members.
    void reflect(Reflector& r);
    /// A text equal for equal parameters (the sound cache's key).
    std::string cacheKey() const;
    /// Empty when valid, else a message naming the field, e.g. "synth.pitch 9 is outside 0.25..4".
    std::string validate() const;
};

} // namespace nl
