// The house played by the bot through the input script: its recording replays in another
// process line for line, doors, patrols, the ghost and all.
#include "bot/Bot.h"
#include "platform/core/Scene.h"
#include "tests/platform/replay/OtherProcess.h"
#include "tests/support/ReplayRun.h"

#include <gtest/gtest.h>

namespace nl::test {
namespace {

TEST(ReplayHouse, TheBotsRunThroughTheHouseReplaysInAnotherProcessLineForLine) {
    const std::string house = NL_SOURCE_DIR "/content/house.json";
    const std::vector<std::string> watches = {"Player",          "Player/Head/Eyes/Camera",
                                              "Wispeth",         "Enemies/Muldra",
                                              "Enemies/Grandpa", "Days:DaysManager.DaysCounter"};
    ReplayOptions live;
    live.recordFile = tempPath("house.nlrec");
    live.traceFile = tempPath("house.jsonl");
    live.watches = watches;
    ReplaySession session(live);
    ASSERT_TRUE(session.prepare());
    GameFixture game(5);
    session.configure(game.engine, game.services.quality, house);
    ASSERT_TRUE(game.engine.loadSceneFile(house));
    ASSERT_TRUE(session.begin());
    Bot bot(game.engine); // plays the loaded house
    bot.add(Bot::walk("to the kitchen table", {15, 0, 13}));
    bot.add(Bot::walk("to the garage", {33, 0, 17}));
    session.setInputScript([&bot](uint64_t, Input&, float&) { return bot.update(); });
    const int64_t frames = runHeadless(game.engine, session, 60 * 90);
    ASSERT_TRUE(session.finish()) << session.error();
    EXPECT_GT(frames, 600) << bot.failure();
    const std::vector<std::string> first = readLines(live.traceFile);
    ASSERT_EQ(first.size(), static_cast<size_t>(frames));
    EXPECT_NE(first.front().substr(first.front().find("values")),
              first.back().substr(first.back().find("values")))
        << "the bot walked";

    const std::vector<std::string> replayed = replayInAnotherProcess(live.recordFile, watches);
    ASSERT_EQ(replayed.size(), first.size());
    for (size_t i = 0; i < replayed.size(); ++i)
        ASSERT_EQ(replayed[i], first[i]) << "frame " << i;
}

} // namespace
} // namespace nl::test
