// The sandbox played with scripted touches and keys, recorded, then replayed in a new engine:
// the replay's trace must equal the live run's line for line, positions bit for bit.
#include "platform/replay/RecordingFormat.h"
#include "tests/platform/replay/OtherProcess.h"
#include "tests/support/ReplayRun.h"

#include <gtest/gtest.h>

namespace nl::test {
namespace {

// The macro and the path join as adjacent literals at compile time, so NL_SOURCE_DIR has to expand
// to a string literal.
const std::string kSandbox = NL_SOURCE_DIR "/content/sandbox.json";
// An entry is an object path alone, or a path, a colon and component.field. Live run and replay
// must be given the same list, since their trace lines are compared as whole strings.
const std::vector<std::string> kWatches = {
    "Player", "Player:CharacterControl.RunAxis", "Player:CharacterControl.LookAxis",
    "Canvas/Joystick:JoyStick.InputDirection", "Canvas/TouchScreen:FixedTouchField.TouchDist"};

// Walks forward and to the right on the stick, looks right on the look area, holds Shift.
void playSandbox(int frame, Scene& scene, Input& input, float&) {
    // Pointer 0 is pressed at frame 5 and drags away by 1.5 pixels a frame on each axis. The
    // sideways part stops at 30 pixels from frame 25 on, the other part at 90 from frame 65, so
    // the direction keeps changing in between.
    if (frame == 5)
        input.pointerDown(0, screenCentre(scene, "Canvas/Joystick"));
    else if (frame > 5 && frame < 100)
        input.pointerMove(0, screenCentre(scene, "Canvas/Joystick") +
                                 Vec2(std::min(frame - 5, 20), std::min(frame - 5, 60)) * 1.5f);
    else if (frame == 100)
        input.pointerUp(0, screenCentre(scene, "Canvas/Joystick"));
    // Pointer 1 overlaps the stick drag, so both fingers are down from frame 20 to 79. Its offset
    // grows by 3.3 pixels a frame: 33 at frame 30, 194.7 at frame 79.
    const Vec2 look = screenCentre(scene, "Canvas/TouchScreen") + Vec2(250, 0);
    if (frame == 20)
        input.pointerDown(1, look);
    else if (frame > 20 && frame < 80)
        input.pointerMove(1, look + Vec2(3.3f * static_cast<float>(frame - 20), 0.7f));
    else if (frame == 80)
        input.pointerUp(1, look + Vec2(200, 0));
    // One call serves both edges: the second argument is true at frame 40 (press) and false at
    // frame 70 (release).
    if (frame == 40 || frame == 70)
        input.setKey(Key::LeftShift, frame == 40);
    if (frame == 50)
        input.setMousePosition(Vec2(321.5f, 123.25f));
}

// Uneven frames, among them hitches longer than the game counts.
void unevenFrames(int frame, Scene& scene, Input& input, float& dt) {
    // The inputs are those of playSandbox, which leaves dt alone; only the frame time differs
    // between the two scripts.
    playSandbox(frame, scene, input, dt);
    // Frames 44, 89 and 134 of a 150-frame run last 0.25 s. The others spread from 0.5 to 1.49
    // sixtieths of a second: frame 3 gives 111 % 100 = 11, so 0.61 / 60.
    dt = frame % 45 == 44 ? 0.25f : (0.5f + static_cast<float>(frame * 37 % 100) / 100.f) / 60.f;
}

// A walk round the room on uneven frames: the stick pushed forward, the view turned now and then.
void roam(int frame, Scene& scene, Input& input, float& dt) {
    const Vec2 stick = screenCentre(scene, "Canvas/Joystick");
    // The stick is pressed once and never released, so a recording of this script ends with
    // pointer 0 still down. The sideways push changes sides every 60 frames.
    if (frame == 3)
        input.pointerDown(0, stick);
    else if (frame > 3)
        input.pointerMove(0, stick + Vec2(frame % 120 < 60 ? 10.f : -25.f, 60.f));
    const Vec2 look = screenCentre(scene, "Canvas/TouchScreen") + Vec2(200, 0);
    // Each 90-frame cycle holds one sweep: press at 10, 6 pixels more a frame up to 174 at 39,
    // release at 180. A run of 400 frames, counted from 0, stops at 39 of the fifth sweep, with
    // this finger down too.
    const int turn = frame % 90;
    if (turn == 10)
        input.pointerDown(1, look);
    else if (turn > 10 && turn < 40)
        input.pointerMove(1, look + Vec2(6.f * static_cast<float>(turn - 10), 0));
    else if (turn == 40)
        input.pointerUp(1, look + Vec2(180, 0));
    // Frame times stay between 0.7 and 1.29 sixtieths of a second, without hitches. Frame 1 gives
    // 53 % 60 = 53, so 1.23 / 60.
    dt = (0.7f + static_cast<float>(frame * 53 % 60) / 100.f) / 60.f;
}

TEST(ReplaySandbox, ReplayGivesTheSameTraceLineForLine) {
    for (const Script& script : {Script(playSandbox), Script(unevenFrames)}) {
        const std::string recording = tempPath("run.nlrec");
        ReplayOptions live;
        live.recordFile = recording;
        live.watches = kWatches;
        const SessionRun first = runSession(live, kSandbox, 150, script, 7, true);
        ASSERT_EQ(first.error, "");
        // Asserted, not just expected, because front() and back() below need a trace that is not
        // empty.
        ASSERT_EQ(first.trace.size(), 150u);
        // The script did move and turn the player: the trace shows the inputs took effect.
        EXPECT_NE(first.trace.front().substr(first.trace.front().find("values")),
                  first.trace.back().substr(first.trace.back().find("values")));

        ReplayOptions again;
        again.replayFile = recording;
        again.watches = kWatches;
        // The script is empty, so the inputs can come only from the recording. The limit of 1000
        // lies far above 150, which shows that the recording's end stops the run and not the
        // limit.
        const SessionRun replay = runSession(again, kSandbox, 1000, {}, 7, true);
        ASSERT_EQ(replay.error, "");
        EXPECT_EQ(replay.frames, 150) << "the replay ends with the recording";
        ASSERT_EQ(replay.trace.size(), first.trace.size());
        // Comparing line by line and stopping at the first mismatch names the frame where the
        // replay first diverged; later differences would mostly follow from that one.
        for (size_t i = 0; i < first.trace.size(); ++i)
            ASSERT_EQ(replay.trace[i], first.trace[i]) << "frame " << i;
        // Not only the watched values: every placement in the scene, frame by frame.
        ASSERT_EQ(replay.states.size(), first.states.size());
        for (size_t i = 0; i < first.states.size(); ++i)
            ASSERT_EQ(replay.states[i], first.states[i]) << "the scene differs from frame " << i;
    }
}

TEST(ReplaySandbox, RecordingHoldsTheFrameTimesAndInputs) {
    const std::string path = tempPath("run.nlrec");
    ReplayOptions live;
    live.recordFile = path;
    runSession(live, kSandbox, 60, unevenFrames, 99);
    Recording r;
    ASSERT_EQ(readRecordingFile(path, r), std::nullopt);
    EXPECT_EQ(r.seed, 99u);
    EXPECT_EQ(std::filesystem::path(r.scene).filename(), "sandbox.json");
    ASSERT_EQ(r.frames.size(), 60u);
    ASSERT_EQ(r.scenes.size(), 1u);
    // The frame times are compared exactly, without a tolerance: a rounded time in the file would
    // let the replay drift from the live run.
    EXPECT_EQ(r.frames[44].dt, 0.25f);
    EXPECT_EQ(r.frames[3].dt, (0.5f + static_cast<float>(3 * 37 % 100) / 100.f) / 60.f);
    ASSERT_FALSE(r.frames[5].inputs.empty());
    EXPECT_EQ(r.frames[5].inputs[0].kind, InputChange::Kind::Down);
    EXPECT_EQ(r.frames[5].inputs[0].pointerId, 0);
    // Frame 40 also carries the moves of both dragging fingers, so the key change is searched for
    // among the frame's inputs instead of being expected at a fixed index.
    const InputChange shift{InputChange::Kind::Key, 0, Vec2(0), Key::LeftShift, true};
    EXPECT_NE(std::find(r.frames[40].inputs.begin(), r.frames[40].inputs.end(), shift),
              r.frames[40].inputs.end());
}

TEST(ReplaySandbox, AnInputScriptEndsTheHeadlessRunBeforeTheFrameItRefuses) {
    const std::string path = tempPath("run.nlrec");
    ReplayOptions options;
    options.recordFile = path;
    std::vector<uint64_t> asked;
    // The script writes dt even for the frame it refuses. That frame never runs, so its dt must
    // show up neither in the scene's time nor in the recording.
    options.inputScript = [&asked](uint64_t frame, Input&, float& dt) {
        asked.push_back(frame);
        dt = 0.05f;
        return frame < 12;
    };
    // The session is driven by hand here: prepare, configure, load the scene, begin, run, finish.
    // The recording is read back only after finish().
    ReplaySession session(options);
    ASSERT_TRUE(session.prepare());
    GameFixture game;
    session.configure(game.engine, game.services.quality, kSandbox);
    ASSERT_TRUE(game.engine.loadSceneFile(kSandbox));
    ASSERT_TRUE(session.begin());
    EXPECT_EQ(runHeadless(game.engine, session, 100), 12);
    ASSERT_TRUE(session.finish());
    // Frames 0 to 12 are asked for, 13 calls in all, and the false for frame 12 ends the run with
    // 12 frames played.
    EXPECT_EQ(asked.size(), 13u);
    EXPECT_EQ(asked.back(), 12u);
    // The float 0.05f is widened before multiplying because it is not quite 0.05: the sum lies
    // about 9e-9 above 0.6, far outside what EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(game.engine.scene()->time().unscaledTime, 12 * double{0.05f});
    Recording r;
    ASSERT_EQ(readRecordingFile(path, r), std::nullopt);
    ASSERT_EQ(r.frames.size(), 12u);
    EXPECT_EQ(r.frames[11].dt, 0.05f);
}

TEST(ReplaySandbox, ContinueGoesOnLiveAfterTheLastFrame) {
    const std::string path = tempPath("run.nlrec");
    ReplayOptions live;
    live.recordFile = path;
    runSession(live, kSandbox, 30, playSandbox); // ends with the stick held down
    ReplayOptions again;
    again.replayFile = path;
    again.continueLive = true;
    again.recordFile = tempPath("longer.nlrec"); // the replay and what followed it
    again.watches = {"Canvas/Joystick:JoyStick.Idle"};
    // Of the 60 frames, 0 to 29 come from the recording and 30 to 59 run live without a script.
    const SessionRun replay = runSession(again, kSandbox, 60);
    EXPECT_EQ(replay.error, "");
    EXPECT_EQ(replay.frames, 60);
    ASSERT_EQ(replay.trace.size(), 60u);
    // The replayed finger is lifted when live input takes over.
    EXPECT_NE(replay.trace[29].find("false"), std::string::npos) << replay.trace[29];
    EXPECT_NE(replay.trace[59].find("true"), std::string::npos) << replay.trace[59];

    Recording first, longer;
    ASSERT_EQ(readRecordingFile(path, first), std::nullopt);
    ASSERT_EQ(readRecordingFile(again.recordFile, longer), std::nullopt);
    ASSERT_EQ(longer.frames.size(), 60u);
    // std::equal takes no end for the second range, so the size check on longer has to come first.
    EXPECT_TRUE(std::equal(first.frames.begin(), first.frames.end(), longer.frames.begin()));
    // The longer recording is replayed without continueLive. Its trace can match only if the
    // lifting of the finger at the takeover was recorded as well.
    ReplayOptions whole;
    whole.replayFile = again.recordFile;
    whole.watches = again.watches;
    EXPECT_EQ(runSession(whole, kSandbox, 100).trace, replay.trace);
}

// The executable replays what the scripted run recorded here, in another process.
TEST(ReplaySandbox, TheExecutableReplaysARunInAnotherProcessLineForLine) {
    std::vector<std::string> watches = kWatches;
    for (const char* moving : {"Wispeth", "Vase", "Furniture/Ball", "Player/Head/Eyes/Camera"})
        watches.emplace_back(moving);
    const std::string recording = tempPath("run.nlrec");
    ReplayOptions live;
    live.recordFile = recording;
    live.watches = watches;
    const SessionRun first = runSession(live, kSandbox, 400, roam);
    ASSERT_EQ(first.error, "");
    ASSERT_EQ(first.trace.size(), 400u);

    // No script, seed or frame count is handed over, only the recording's path and the watches.
    const std::vector<std::string> replayed = replayInAnotherProcess(recording, watches);
    ASSERT_EQ(replayed.size(), first.trace.size());
    for (size_t i = 0; i < replayed.size(); ++i)
        ASSERT_EQ(replayed[i], first.trace[i]) << "frame " << i;
}

} // namespace
} // namespace nl::test
