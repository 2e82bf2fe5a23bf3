// The bot plays the house from the first morning to the drive out, on every item layout.
#include "bot/Bot.h"
#include "bot/HousePlan.h"
#include "game/menus/SettingsKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>
#include <iostream>

namespace nl {
namespace {

class BotEscapeTest : public ::testing::TestWithParam<int> {};

TEST_P(BotEscapeTest, CollectsTheToolsSolvesThePuzzlesAndDrivesOut) {
    test::GameFixture game;
    // Practice, and no ghost: the house with nothing hunting the player.
    keys::Difficulty.write(game.engine.settings(), 4);
    keys::Wispeth.write(game.engine.settings(), 0);
    keys::randomNR.write(game.engine.settings(), GetParam());
    Scene& house = game.loadHouse();
    game.engine.frame(1.f / 60.f); // the layout is chosen as the house starts
    std::string error;
    Bot bot(game.engine);
    bot.add(escapePlan(house, error));
    ASSERT_TRUE(error.empty()) << error;
    // Five minutes of game time at most; the ending takes over once the car leaves the road.
    int frame = 0;
    for (; frame < 60 * 300 && bot.update(); ++frame)
        game.engine.frame(1.f / 60.f);
    for (int i = 0; i < 60 * 10; ++i)
        game.engine.frame(1.f / 60.f);
    const Vec3 at = house.find("Player") ? house.find("Player")->position() : Vec3(0);
    EXPECT_TRUE(bot.done()) << "layout " << GetParam() << ": " << bot.failure() << " (at " << bot.current()
                            << ", standing at " << at.x << ", " << at.z << ")";
    const SceneObject* ending = house.findPath("EndingCanvas");
    ASSERT_TRUE(ending);
    EXPECT_TRUE(ending->activeInHierarchy()) << "layout " << GetParam() << ": no ending after " << frame << " frames";
    std::cout << "layout " << GetParam() << ": plan played in " << frame << " frames\n";
}

INSTANTIATE_TEST_SUITE_P(Layouts, BotEscapeTest, ::testing::Values(1, 2, 3, 4, 5));

} // namespace
} // namespace nl
