/*
 * Checks the typed settings keys against a real store: what they read before any write, that
 * written values come back under the right type, and which integers count as difficulty levels.
 * Each test builds its own engine, so no value carries over.
 */
#include "game/menus/SettingsKeys.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

TEST(SettingsKeys, AnEmptyStoreReadsTheNeverWrittenValues) {
    test::TestEngine t;
    SettingsStore& s = t.engine.settings();
    for (const IntKey& key : {keys::Difficulty, keys::MuldraSelector, keys::Nos, keys::Wispeth,
                              keys::Music, keys::KX, keys::randomNR, keys::QualitySettings,
                              keys::Quality, keys::Newbie})
        EXPECT_EQ(key.read(s), 0) << key.name;
    // An exact comparison is fine here, as zero has no rounding; 0.15 below needs the tolerant
    // one.
    EXPECT_EQ(keys::sens.read(s), 0.0f);
}

TEST(SettingsKeys, ValuesPersistUnderTheirOwnTypedKey) {
    test::TestEngine t;
    SettingsStore& s = t.engine.settings();
    keys::Difficulty.write(s, 4);
    keys::sens.write(s, 0.15f);
    EXPECT_EQ(keys::Difficulty.read(s), 4);
    EXPECT_FLOAT_EQ(keys::sens.read(s), 0.15f);
    EXPECT_EQ(s.getInt("sens"), 0) << "a float key does not read as an integer";
}

TEST(SettingsKeys, OnlyZeroToFiveAreDifficultyLevels) {
    EXPECT_TRUE(isDifficultyLevel(static_cast<int>(DifficultyLevel::Nightmare)));
    EXPECT_TRUE(isDifficultyLevel(0));
    // 6 and -1 are the nearest integers outside the range.
    EXPECT_FALSE(isDifficultyLevel(6));
    EXPECT_FALSE(isDifficultyLevel(-1));
}

} // namespace
} // namespace nl
