#pragma once
// The procedural synthesiser: renders a SynthParams into a mono buffer at 48 kHz.
// Deterministic: equal parameters give equal samples.
#include "platform/audio/SoundBuffer.h"
#include "platform/audio/SynthParams.h"

#include <string>
#include <vector>

namespace nl {

class Synth {
public:
    /// The preset names scene files may write in "preset".
    static const std::vector<std::string>& presetNames();
    /// Renders `params`; invalid parameters give an empty buffer and a message in `error`.
    static SoundBuffer render(const SynthParams& params, std::string& error);
    /// Renders the custom voice of `params` (assumed valid).
    static SoundBuffer renderCustom(const SynthParams& params);
};

} // namespace nl
