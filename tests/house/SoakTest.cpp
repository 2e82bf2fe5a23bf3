// The whole house at Normal with every enemy and the ghost on, the bot playing until it escapes or
// the five days are gone: nothing may crash, every catch costs exactly one day, the hand never
// holds two things, and the bot never stops playing before the game is decided. How it went is
// printed, not asserted.
#include "bot/Bot.h"
#include "bot/GameRecord.h"
#include "bot/HousePlan.h"
#include "game/flow/DaysManager.h"
#include "game/items/Interact.h"
#include "game/menus/SettingsKeys.h"
#include "platform/core/Scene.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>
#include <iostream>

namespace nl {
namespace {

int carried(const Interact& hand) {
    return hand.HasSecretKey + hand.HasBattery + hand.HasChainCutter + hand.HasOldKey + hand.HasScrew +
           hand.HasPadlock + hand.HasTeddy + hand.HasHammer + hand.HasShootgun + hand.HasLever;
}

class SoakTest : public ::testing::TestWithParam<uint64_t> {};

TEST_P(SoakTest, FiveDaysWithEveryoneHuntingKeepTheRulesOfTheGame) {
    test::GameFixture game(GetParam());
    keys::Difficulty.write(game.engine.settings(), 1); // Normal
    keys::MuldraSelector.write(game.engine.settings(), 0);
    keys::Nos.write(game.engine.settings(), 1);
    keys::Wispeth.write(game.engine.settings(), 1);
    Scene& house = game.loadHouse();
    game.engine.frame(1.f / 60.f);
    DaysManager* days = house.find("Days")->get<DaysManager>();
    const Interact* hand = house.findPath("Player")->get<Interact>();
    ASSERT_TRUE(days && hand);

    Bot bot(game.engine);
    bot.setPlanner([&house] {
        std::string unused;
        return escapePlan(house, unused);
    });
    GameRecord record;
    float day = days->DaysCounter;
    // Eight minutes of game time at most: time for five lost days with their mornings, and a
    // bound for a bot that hides well, inside a few minutes of the sanitizer build on CI.
    for (int frame = 0; frame < 60 * 480 && !record.decided(); ++frame) {
        ASSERT_TRUE(bot.update()) << "the bot stopped at frame " << frame << ": " << bot.failure();
        game.engine.frame(1.f / 60.f);
        record.observe(house, 1.f / 60.f);
        ASSERT_LE(carried(*hand), 1) << "frame " << frame;
        if (days->DaysCounter != day) {
            ASSERT_FLOAT_EQ(days->DaysCounter, day + 1) << "frame " << frame;
            day = days->DaysCounter;
        }
    }
    std::cout << "soak seed " << GetParam() << ": " << record.summary() << ", planned again " << bot.replans()
              << " times\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, ::testing::Values(11u, 22u, 33u));

} // namespace
} // namespace nl
