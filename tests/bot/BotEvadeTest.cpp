// The bot keeping out of harm's way: chased from the far end of the corridor it hides under the bed
// beside it, stays there until the chase is over, comes out unseen and goes on with its plan; the
// ghost's gaze it turns away from. No day lost.
#include "bot/Bot.h"
#include "bot/HousePlan.h"
#include "game/enemies/ChasingEnemy.h"
#include "game/enemies/WispethAI.h"
#include "game/flow/DaysManager.h"
#include "game/menus/SettingsKeys.h"
#include "game/player/HidePlayer.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavAgent.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>
#include <iostream>

namespace nl {
namespace {

TEST(BotEvadeTest, ChasedFromAfarItHidesUnderTheBedComesOutWhenTheChaseIsOverAndPlaysOn) {
    test::GameFixture game;
    keys::Difficulty.write(game.engine.settings(), 1); // Normal
    keys::MuldraSelector.write(game.engine.settings(), 1); // Muldra alone
    keys::Nos.write(game.engine.settings(), 0);
    keys::Wispeth.write(game.engine.settings(), 0);
    Scene& house = game.loadHouse();
    game.engine.frame(1.f / 60.f);
    std::string error;
    Bot bot(game.engine);
    bot.add(escapePlan(house, error));
    ASSERT_TRUE(error.empty()) << error;
    const auto run = [&](int frames, auto until) {
        for (int i = 0; i < frames && !until(); ++i) {
            bot.update();
            game.engine.frame(1.f / 60.f);
        }
        return until();
    };
    ChasingEnemy* muldra = house.findPath("Enemies/Muldra")->get<ChasingEnemy>();
    const HidePlayer* bed = house.findPath("Hiding/Bed1Hide")->get<HidePlayer>();
    const DaysManager* days = house.find("Days")->get<DaysManager>();
    // The morning's opening hands the controls back and lets the enemies go.
    const SceneObject* stick = house.findPath("Canvas/Joystick");
    ASSERT_TRUE(run(60 * 12, [&] { return stick->activeInHierarchy(); }));
    // Muldra at the far end of the corridor has just seen the player through a door.
    ASSERT_TRUE(muldra->ai->warp({27, 0, 18.25f}));
    muldra->chasing = true;
    EXPECT_TRUE(run(60 * 3, [&] { return bed->hiding; })) << bot.current();
    EXPECT_TRUE(run(60 * 30, [&] { return !bed->hiding; })) << "still hidden: " << bot.current();
    EXPECT_FALSE(muldra->chasing);
    EXPECT_EQ(days->DaysCounter, 1.f);
    EXPECT_TRUE(run(10, [&] { return bot.current() == "pick up KeyObj"; })) << bot.current();
    EXPECT_TRUE(bot.failure().empty()) << bot.failure();
}

// The ghost alone (Practice keeps the three enemies away): whenever its gaze holds the player,
// the bot turns its back on it, so it never drains a day, and the plan is played to the end.
TEST(BotEvadeTest, WithTheGhostAboutItTurnsAwayFromItsGazeAndStillDrivesOut) {
    test::GameFixture game;
    keys::Difficulty.write(game.engine.settings(), 4); // Practice
    keys::Wispeth.write(game.engine.settings(), 1);
    keys::randomNR.write(game.engine.settings(), 1);
    Scene& house = game.loadHouse();
    game.engine.frame(1.f / 60.f);
    std::string error;
    Bot bot(game.engine);
    bot.add(escapePlan(house, error));
    ASSERT_TRUE(error.empty()) << error;
    const WispethAI* ghost = house.findPath("Wispeth/Ghost")->get<WispethAI>();
    const DaysManager* days = house.find("Days")->get<DaysManager>();
    int gazes = 0;
    bool held = false;
    for (int frame = 0; frame < 60 * 300 && bot.update(); ++frame) {
        game.engine.frame(1.f / 60.f);
        gazes += ghost->DontGoAway && !held;
        held = ghost->DontGoAway;
    }
    EXPECT_TRUE(bot.done()) << bot.failure() << " (at " << bot.current() << ")";
    EXPECT_EQ(days->DaysCounter, 1.f);
    std::cout << "the ghost's gaze held the player " << gazes << " times\n";
}

} // namespace
} // namespace nl
