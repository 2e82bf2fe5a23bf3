// The house played by the bot through the input script: its recording replays in another
// process line for line, doors, patrols, the ghost and all; a whole escape replays to the same
// ending on the same frame.
#include "bot/Bot.h"
#include "platform/core/Scene.h"
#include "tests/platform/replay/OtherProcess.h"
#include "tests/support/ReplayRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace nl::test {
namespace {

// Plays the house live in this process with recording and trace on, then has the executable replay
// the recording and compares the two traces line by line. The session is prepared before the game
// is built, configured before the house is loaded, and begun only once the scene is there.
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
    // The script holds the bot by reference, so the bot must live until the run is over.
    session.setInputScript([&bot](uint64_t, Input&, float&) { return bot.update(); });
    // 60 * 90 = 5400 bounds the run, so a bot that gets stuck cannot keep the test going forever.
    const int64_t frames = runHeadless(game.engine, session, 60 * 90);
    // The session is finished before its trace is read back, and the next check expects one line
    // for each frame run.
    ASSERT_TRUE(session.finish()) << session.error();
    EXPECT_GT(frames, 600) << bot.failure();
    const std::vector<std::string> first = readLines(live.traceFile);
    ASSERT_EQ(first.size(), static_cast<size_t>(frames));
    EXPECT_NE(first.front().substr(first.front().find("values")),
              first.back().substr(first.back().find("values")))
        << "the bot walked";

    // The same watches must be passed again: the trace lines carry the watched values, so another
    // list would give other lines.
    const std::vector<std::string> replayed = replayInAnotherProcess(live.recordFile, watches);
    // Equal lengths are asserted first, which keeps `first[i]` in range in the loop.
    ASSERT_EQ(replayed.size(), first.size());
    for (size_t i = 0; i < replayed.size(); ++i)
        ASSERT_EQ(replayed[i], first[i]) << "frame " << i;
}

// The first frame whose trace line shows the ending screen, or -1.
long endingFrame(const std::vector<std::string>& trace) {
    // The trace has one line per frame from the start, so the index is the frame. The search
    // relies on "active" coming first in the canvas entry and on there being no spaces.
    for (size_t i = 0; i < trace.size(); ++i)
        if (trace[i].find(R"("EndingCanvas":{"active":true)") != std::string::npos)
            return static_cast<long>(i);
    return -1;
}

// Lets the executable play a whole escape by itself, then replays that recording. The replay
// command passes no seed, layout, settings or autoplay, so all of these have to come out of the
// recording.
TEST(ReplayHouse, AWholeEscapeReplaysToTheSameEndingOnTheSameFrame) {
    const std::string settings = tempPath("escape-settings.json");
    std::ofstream(settings) << R"({"version": 1, "ints": {"Difficulty": 4, "Wispeth": 0}, "floats": {}})";
    const std::string recording = tempPath("escape.nlrec"), trace = tempPath("escape.jsonl");
    const std::string command = std::string("'") + NL_NIGHTLATCH +
                                "' --autoplay --headless --frames 7400 --layout 3 --seed 7 --settings '" + settings +
                                "' --record '" + recording + "' --trace '" + trace + "' --watch EndingCanvas";
    ASSERT_EQ(std::system((command + " > /dev/null 2>&1").c_str()), 0) << command;
    const std::vector<std::string> live = readLines(trace);
    const long ending = endingFrame(live);
    // Above 0 rules out both -1, no ending at all, and an ending screen that is already up on the
    // first frame.
    ASSERT_GT(ending, 0) << "the bot drove out";

    const std::vector<std::string> replayed = replayInAnotherProcess(recording, {"EndingCanvas"});
    // Checked before the full traces because two differing frame numbers are easier to read than
    // two long lists of lines.
    EXPECT_EQ(endingFrame(replayed), ending);
    EXPECT_EQ(replayed, live);
}

} // namespace
} // namespace nl::test
