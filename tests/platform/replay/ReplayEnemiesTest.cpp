// The chasing enemies draw their patrol points and voices from the seeded random numbers and
// walk on the navigation mesh: a recorded run of them replays frame for frame.
#include "tests/support/EnemyScene.h"
#include "tests/support/ReplayRun.h"

#include <gtest/gtest.h>

namespace nl::test {
namespace {

// Records 1000 frames of each enemy scene, replays the file with the same watches, and demands
// equal traces and states. The watched fields include the enemy's number and voice choices, so a
// random draw out of step shows up even while the positions still agree.
TEST(ReplayEnemies, PatrolsChasesAndACatchReplayFrameForFrame) {
    struct Case {
        const char* name;
        const char* enemy;
        const char* playerAt;
        uint64_t seed;
    };
    for (const Case c : {Case{"a patrol out of sight", "Muldra", "[17, 0, 19]", 3},
                         Case{"a chase and a catch", "NOS", "[0, 0, 6]", 8},
                         Case{"a patrol of the third", "Grandpa", "[17, 0, 19]", 21}}) {
        SCOPED_TRACE(c.name);
        const std::string scene = tempPath("enemies.json");
        std::ofstream(scene) << enemyScene(c.enemy, "[-4, 0, -15]", c.playerAt);
        const std::string self = std::string("Enemies/") + c.enemy;
        const std::vector<std::string> watches = {self, self + ":" + c.enemy + ".number",
                                                  self + ":" + c.enemy + ".chasing",
                                                  self + ":" + c.enemy + ".RandomVoice",
                                                  "Days:DaysManager.DaysCounter"};
        const std::string recording = tempPath("enemies.nlrec");
        ReplayOptions live;
        live.recordFile = recording;
        live.watches = watches;
        // Only the live run sets the time step. The replay gets an empty script, so its steps must
        // come from the recording.
        const Script fiftyHertz = [](int, Scene&, Input&, float& dt) { dt = 1.f / 50.f; };
        const SessionRun first = runSession(live, scene, 1000, fiftyHertz, c.seed, true);
        ASSERT_EQ(first.error, "");
        ASSERT_EQ(first.trace.size(), 1000u);
        // Comparing from "values" on keeps text earlier in the line from making two frames look
        // different. Without this check, an enemy that stands still would also replay perfectly.
        EXPECT_NE(first.trace[100].substr(first.trace[100].find("values")),
                  first.trace[999].substr(first.trace[999].find("values")))
            << "the enemy moved";

        ReplayOptions again;
        again.replayFile = recording;
        again.watches = watches;
        // The limit of 2000 is twice the recorded length, so equal traces also show that the
        // replay ends by itself after 1000 frames.
        const SessionRun replay = runSession(again, scene, 2000, {}, c.seed, true);
        ASSERT_EQ(replay.error, "");
        ASSERT_EQ(replay.trace, first.trace);
        ASSERT_EQ(replay.states, first.states);
    }
}

} // namespace
} // namespace nl::test
