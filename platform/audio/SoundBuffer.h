#pragma once
// A synthesised sound: mono float samples at the mixer's rate.
#include <cstddef>
#include <vector>

namespace nl {

/// Sample rate of every sound buffer and of the mixer's output, frames per second.
inline constexpr int kAudioSampleRate = 48000;

struct SoundBuffer {
    /// Mono samples in -1..1 at kAudioSampleRate.
    std::vector<float> samples;
    /// Length in frames.
    size_t frames() const { return samples.size(); }
    /// Length in seconds.
    double seconds() const { return static_cast<double>(samples.size()) / kAudioSampleRate; }
};

} // namespace nl
