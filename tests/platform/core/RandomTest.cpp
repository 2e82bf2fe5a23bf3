/*
 * Checks the number generator for range, evenness and repeatability. The draws helper takes a run
 * of range() values, so whole sequences can be compared at once.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace nl {
namespace {

// Advances the caller's generator, so a second call continues the sequence rather than repeating
// it.
std::vector<int> draws(Random& random, int count, int lo, int hi) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(random.range(lo, hi));
    return out;
}

TEST(RandomTest, RangeHitsEveryValueEvenlyAndNothingOutside) {
    Random random(1);
    // Indexed by the value itself, 1 to 18, so slot 0 stays unused. The ASSERTs come before the
    // increment to keep the index inside the array.
    int counts[19] = {};
    for (int v : draws(random, 18000, 1, 18)) {
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 18);
        ++counts[v];
    }
    // 18000 draws over 18 values make 1000 each on average; 150 either way is allowed.
    for (int v = 1; v <= 18; ++v) {
        EXPECT_GT(counts[v], 850) << v;
        EXPECT_LT(counts[v], 1150) << v;
    }
}

TEST(RandomTest, SameSeedReplaysTheSameSequence) {
    Random a(42), b(42), c(43);
    const std::vector<int> first = draws(a, 100, 1, 5);
    EXPECT_EQ(first, draws(b, 100, 1, 5));
    EXPECT_NE(first, draws(c, 100, 1, 5));
    a.reseed(42);
    EXPECT_EQ(first, draws(a, 100, 1, 5));
}

TEST(RandomTest, SequenceIsPinnedSoSavedSeedsKeepTheirMeaning) {
    Random random(12345);
    EXPECT_EQ(draws(random, 8, 1, 18), (std::vector<int>{13, 6, 16, 7, 15, 6, 3, 9}));
    // Comes after the eight draws, so it also pins how far those moved the generator. The
    // hexadecimal literal, about 0.469, states the float exactly.
    EXPECT_EQ(random.value01(), 0x1.e09b88p-2f);
}

TEST(RandomTest, BoundsInAnyOrderAndExtremes) {
    Random random(7);
    for (int v : draws(random, 200, 4, 1)) {
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 4);
    }
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(INT_MAX, INT_MAX), INT_MAX);
    bool negative = false, positive = false;
    // This range holds 2^32 values, one more than a 32-bit unsigned count can hold.
    for (int v : draws(random, 200, INT_MIN, INT_MAX)) {
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, Value01StaysInTheHalfOpenUnitInterval) {
    Random random(99);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const float v = random.value01();
        ASSERT_GE(v, 0.f);
        ASSERT_LT(v, 1.f);
        sum += v;
    }
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

} // namespace
} // namespace nl
