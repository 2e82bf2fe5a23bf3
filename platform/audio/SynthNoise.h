#pragma once
// A small deterministic random source for the synthesiser: the same seed gives the same
// numbers on every run (the standard distributions are not pinned down that way).
#include <cstdint>

namespace nl {

class SynthNoise {
public:
    /// Any seed; equal seeds give equal sequences.
    explicit SynthNoise(uint64_t seed) : state_(mix(seed + 0x9E3779B97F4A7C15ull)) {}
    /// Next raw 64-bit number.
    uint64_t next() {
        state_ += 0x9E3779B97F4A7C15ull;
        return mix(state_);
    }
    /// Uniform in 0..1 (1 excluded).
    float uniform() { return static_cast<float>(next() >> 40) * (1.f / 16777216.f); }
    /// Uniform in -1..1 (1 excluded).
    float bipolar() { return uniform() * 2.f - 1.f; }

private:
    static uint64_t mix(uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint64_t state_;
};

} // namespace nl
