// The bot walks the house with the stick and the look area alone.
#include "bot/Bot.h"
#include "game/menus/SettingsKeys.h"
#include "game/player/JoyStick.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

// Practice, and no ghost: nothing hunts the player on these walks.
class BotWalkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        keys::Difficulty.write(game.engine.settings(), 4);
        keys::Wispeth.write(game.engine.settings(), 0);
        house = &game.loadHouse();
    }
    /// How far, across the floor, the player stands from (x, z).
    float offBy(float x, float z) const {
        const Vec3 at = house->find("Player")->position();
        return glm::length(Vec2(at.x - x, at.z - z));
    }

    test::GameFixture game;
    Scene* house = nullptr;
};

TEST_F(BotWalkTest, WalksFromTheBedroomThroughTheCorridorToTheGarageOpeningTheDoorsOnTheWay) {
    Bot bot(game.engine);
    bot.add(Bot::walk("to the kitchen table", {15, 0, 13}));
    bot.add(Bot::walk("to the garage", {33, 0, 17}));
    // The player's controls come back a moment after the house starts.
    for (int frame = 0; frame < 60 * 90 && bot.update(); ++frame)
        game.engine.frame(1.f / 60.f);
    EXPECT_TRUE(bot.done()) << bot.failure() << " at " << bot.current();
    EXPECT_LT(offBy(33, 17), 0.7f);
}

// The game lets go of a held stick when it hands control back (a new morning, out of hiding, the
// end of a pause) while the thumb is still on it: the bot lifts its thumb and walks on.
TEST_F(BotWalkTest, WalksOnWhenTheGameLetsGoOfTheStickUnderItsThumb) {
    JoyStick* stick = house->findPath("Canvas/Joystick")->get<JoyStick>();
    Bot bot(game.engine);
    bot.add(Bot::walk("into the kitchen", {14, 0, 11}));
    for (int frame = 0; frame < 60 * 60 && bot.update(); ++frame) {
        if (frame % 150 == 0 && !stick->Idle)
            stick->Idle = true;
        game.engine.frame(1.f / 60.f);
    }
    EXPECT_TRUE(bot.done()) << bot.failure() << " at " << bot.current();
    EXPECT_LT(offBy(14, 11), 0.7f);
}

// With a planner the bot does not give up: a step that cannot be done is planned again from
// where the player stands, and the plan made then is played out.
TEST_F(BotWalkTest, AFailedStepIsPlannedAgainFromWhereThePlayerStands) {
    Bot bot(game.engine);
    int plans = 0;
    // Something that is not in the house, then a walk that can be done, then nothing left to do.
    bot.setPlanner([&plans]() -> std::vector<Bot::Step> {
        ++plans;
        if (plans == 1)
            return {Bot::use("use the missing thing", "Nowhere/Thing", {"Canvas/None"})};
        if (plans == 2)
            return {Bot::walk("into the kitchen", {14, 0, 11})};
        return {};
    });
    for (int frame = 0; frame < 60 * 60 && bot.update(); ++frame)
        game.engine.frame(1.f / 60.f);
    EXPECT_TRUE(bot.done()) << bot.failure();
    EXPECT_EQ(bot.replans(), 1);
    EXPECT_LT(offBy(14, 11), 0.7f);
}

} // namespace
} // namespace nl
