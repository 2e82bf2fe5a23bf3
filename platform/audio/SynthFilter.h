#pragma once
// A state-variable filter (trapezoidal form): low, band and high outputs at once, stable for
// any cutoff below half the sample rate.
#include "platform/audio/SoundBuffer.h"

#include <algorithm>
#include <cmath>

namespace nl {

class SynthFilter {
public:
    /// The three responses to one input sample.
    struct Output {
        float low, band, high;
    };
    /// Cutoff (or centre) in Hz, clamped below half the sample rate; q > 0 (0.707 = flat).
    void set(float cutoffHz, float q) {
        const float fc = std::clamp(cutoffHz, 10.f, 0.49f * kAudioSampleRate);
        g_ = std::tan(3.14159265f * fc / kAudioSampleRate);
        k_ = 1.f / std::max(q, 0.05f);
        a1_ = 1.f / (1.f + g_ * (g_ + k_));
    }
    /// Filters one sample.
    Output process(float x) {
        const float v3 = x - ic2_;
        const float v1 = a1_ * ic1_ + g_ * a1_ * v3;
        const float v2 = ic2_ + g_ * v1;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        return {v2, v1, x - k_ * v1 - v2};
    }

private:
    float g_ = 0, k_ = 1, a1_ = 1, ic1_ = 0, ic2_ = 0;
};

} // namespace nl
