#pragma once
// The named sounds of the game, built from a few synthesis pieces (pitched thumps, filtered
// noise bursts, formant voices, additive piano notes).
#include "platform/audio/SoundBuffer.h"
#include "platform/audio/SynthNoise.h"
#include "platform/audio/SynthParams.h"

#include <vector>

namespace nl {

struct SynthPreset {
    /// The name scene files write in "preset".
    const char* name;
    /// Renders the raw (not yet normalised) samples; reads seed and pitch through `rng`/`params`.
    std::vector<float> (*render)(const SynthParams& params, SynthNoise& rng);
};

/// Every preset, in a fixed order.
const std::vector<SynthPreset>& synthPresets();

} // namespace nl
