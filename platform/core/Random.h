#pragma once
// Seeded random numbers that replay identically on every standard library: std::mt19937_64
// (fully specified by the C++ standard) with our own mappings to ranges.
#include <cstdint>
#include <random>

namespace nl {

class Random {
  public:
    /// Starts the sequence of `seed`; equal seeds give equal sequences everywhere.
    explicit Random(uint64_t seed);
    /// Restarts the sequence of `seed`, as a new Random(seed) would.
    void reseed(uint64_t seed);
    /// A whole number uniform over [minInclusive, maxInclusive] (any ints; swapped when min > max).
    int range(int minInclusive, int maxInclusive);
    /// A float uniform in [0, 1), in steps of 2^-24.
    float value01();
    /// The raw number the next draw would start from, without drawing it: two sequences that
    /// give the same one are (all but surely) at the same place of the same seed.
    uint64_t upcoming() const;

  private:
    std::mt19937_64 engine_;
};

} // namespace nl
