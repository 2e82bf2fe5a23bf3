/*
 * Checks how arbitrary finger ids map to small slot ids: a held finger keeps its slot, release
 * frees it, and the lowest free slot goes out next.
 */
#include "platform/input/FingerSlots.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

TEST(FingerSlotsTest, NewFingersTakeTheLowestFreeId) {
    FingerSlots slots;
    EXPECT_EQ(slots.acquire(9001), 0);
    EXPECT_EQ(slots.acquire(42), 1);
    EXPECT_EQ(slots.acquire(9001), 0) << "a finger keeps its id";
    EXPECT_EQ(slots.release(9001), 0);
    EXPECT_EQ(slots.find(9001), -1);
    EXPECT_EQ(slots.acquire(7), 0) << "the freed id is reused first";
    EXPECT_EQ(slots.acquire(8), 2);
    EXPECT_EQ(slots.release(12345), -1) << "an unknown finger holds nothing";
}

} // namespace
} // namespace nl
