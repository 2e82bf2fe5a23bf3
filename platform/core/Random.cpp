#include "platform/core/Random.h"

#include <utility>

namespace nl {

Random::Random(uint64_t seed) : engine_(seed) {}

void Random::reseed(uint64_t seed) {
    engine_.seed(seed);
}

int Random::range(int minInclusive, int maxInclusive) {
    if (minInclusive > maxInclusive)
        std::swap(minInclusive, maxInclusive);
    const uint64_t count =
        static_cast<uint64_t>(static_cast<int64_t>(maxInclusive) - minInclusive) + 1;
    // Draws below 2^64 mod count would make the low results more likely: draw again.
    const uint64_t threshold = (uint64_t{0} - count) % count;
    uint64_t draw = engine_();
    while (draw < threshold)
        draw = engine_();
    return static_cast<int>(static_cast<int64_t>(minInclusive) +
                            static_cast<int64_t>(draw % count));
}

uint64_t Random::upcoming() const {
    std::mt19937_64 copy = engine_;
    return copy();
}

float Random::value01() {
    // The top 24 bits fill a float's mantissa exactly, so 1.0 can never come out.
    return static_cast<float>(engine_() >> 40) * 0x1.0p-24f;
}

} // namespace nl
