// The bot keeping out of harm's way: chased from the far end of the corridor it hides under the bed
// beside it, stays there until the chase is over, comes out unseen and goes on with its plan;
// chased far from the beds it crawls into a hole in a wall and waits there; the ghost's gaze it
// turns away from. No day lost.
#include "bot/Bot.h"
#include "bot/HousePlan.h"
#include "bot/Threats.h"
#include "game/enemies/ChasingEnemy.h"
#include "game/enemies/WispethAI.h"
#include "game/flow/DaysManager.h"
#include "game/menus/SettingsKeys.h"
#include "game/player/CrouchBlock.h"
#include "game/player/HidePlayer.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavAgent.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>
#include <iostream>

namespace nl {
namespace {

// The house at Normal with Muldra the only enemy, just started.
Scene& muldraAlone(test::GameFixture& game) {
    keys::Difficulty.write(game.engine.settings(), 1);
    keys::MuldraSelector.write(game.engine.settings(), 1);
    keys::Nos.write(game.engine.settings(), 0);
    keys::Wispeth.write(game.engine.settings(), 0);
    Scene& house = game.loadHouse();
    game.engine.frame(1.f / 60.f);
    return house;
}

TEST(BotEvadeTest, ChasedFromAfarItHidesUnderTheBedComesOutWhenTheChaseIsOverAndPlaysOn) {
    test::GameFixture game;
    Scene& house = muldraAlone(game);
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

// Chased in the kitchen, far from either bed, the bot gets into a crawl hole before the chaser is
// near, is still in it when the chase ends, and then goes on with its plan. Only the holes where
// every enemy's catch keeps to arm's length count: two of the seven are mere gaps to them.
TEST(BotEvadeTest, ChasedFarFromTheBedsItWaitsOutTheChaseInACrawlHole) {
    test::GameFixture game;
    Scene& house = muldraAlone(game);
    std::vector<const CrouchBlock*> holes;
    for (int i = 1; i <= 7; ++i)
        holes.push_back(
            house.findPath("CrawlSpaces/Crawl" + std::to_string(i))->get<CrouchBlock>());
    std::vector<const CrouchBlock*> refuges;
    const Threats threats(house);
    for (const Threats::Hole& hole : threats.holes())
        refuges.push_back(hole.space);
    EXPECT_EQ(refuges, std::vector<const CrouchBlock*>(holes.begin(), holes.begin() + 5));

    Bot bot(game.engine);
    const SceneObject* stick = house.findPath("Canvas/Joystick");
    for (int i = 0; i < 60 * 12 && !stick->activeInHierarchy(); ++i)
        game.engine.frame(1.f / 60.f);
    ASSERT_TRUE(stick->activeInHierarchy());
    house.findPath("Player")->setPosition({17, 0.05f, 11});
    bot.add(Bot::walk("to the corridor", {14, 0, 18.25f}));
    ChasingEnemy* muldra = house.findPath("Enemies/Muldra")->get<ChasingEnemy>();
    ASSERT_TRUE(muldra->ai->warp(
        {5, 0, 18.25f})); // the far end of the corridor, and she has seen the player
    muldra->chasing = true;
    const auto inAHole = [&] {
        return std::any_of(holes.begin(), holes.end(),
                           [](const CrouchBlock* h) { return h->Inhole; });
    };
    bool hiddenAtTheEnd = false, wasChased = true;
    for (int frame = 0; frame < 60 * 90 && bot.update(); ++frame) {
        game.engine.frame(1.f / 60.f);
        if (wasChased && !muldra->chasing)
            hiddenAtTheEnd = inAHole();
        wasChased = muldra->chasing;
    }
    EXPECT_TRUE(hiddenAtTheEnd);
    const Vec3 at = house.findPath("Player")->position();
    EXPECT_TRUE(bot.done()) << bot.failure() << " at " << bot.current() << " (" << at.x << ", "
                            << at.z << ")";
    EXPECT_EQ(house.find("Days")->get<DaysManager>()->DaysCounter, 1.f);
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
