// Replays that cannot reproduce their run stop at once with a clear error: a scene changed
// since the recording, another build's recording, no temporary folder for the replay's settings;
// and watches naming nothing are refused.
#include "platform/replay/RecordingFormat.h"
#include "tests/support/ReplayRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>

namespace nl::test {
namespace {

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// the caller starts a session that reads it.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::trunc) << text;
}

// The tests search this text for "[0, 1, 0]" with exactly this spacing, and the expected watch
// messages list its object names, so a change here has to be carried over to them.
const std::string kRoom = R"({"objects": [
  {"name": "Crate", "position": [0, 1, 0], "components": [{"type": "BoxCollider"}]},
  {"name": "Lamp", "children": [{"name": "Bulb"}]}
]})";

// Writes kRoom to `scene` and records `frames` frames of it; returns the recording's path.
std::string recordRoom(const std::string& scene, int frames) {
    const std::string recording = tempPath("room.nlrec");
    writeFile(scene, kRoom);
    ReplayOptions record;
    record.recordFile = recording;
    EXPECT_EQ(runSession(record, scene, frames).error, "");
    return recording;
}

TEST(ReplayMismatch, ChangedSceneFileIsAClearError) {
    const std::string scene = tempPath("room.json");
    const std::string recording = recordRoom(scene, 20);
    ReplayOptions replay;
    replay.replayFile = recording;

    // Laid out differently but the same scene: it still replays.
    std::string relaid = kRoom;
    // The 9 is the length of "[0, 1, 0]". Only blanks go, so the file's bytes differ while the
    // scene does not: the match with the recording must rest on the content and not on the raw
    // text.
    relaid.replace(relaid.find("[0, 1, 0]"), 9, "[0,1,0]");
    writeFile(scene, relaid);
    EXPECT_EQ(runSession(replay, scene, 100).error, "");

    std::string moved = kRoom;
    moved.replace(moved.find("[0, 1, 0]"), 9, "[0, 1.5, 0]");
    writeFile(scene, moved);
    const SessionRun changed = runSession(replay, scene, 100);
    // The mismatch must be found before the first frame is played, not when the moved crate begins
    // to matter.
    EXPECT_EQ(changed.frames, 0);
    EXPECT_EQ(changed.error, recording + ": frame 0: the scene " + scene +
                                 " no longer matches the recording (it was changed since)");
}

TEST(ReplayMismatch, ASceneThatNoLongerTakesOverNamesItsFrame) {
    const std::string room = tempPath("room.json");
    const std::string hall = tempPath("hall.json");
    writeFile(room, kRoom);
    writeFile(hall, R"({"objects": [{"name": "Hall"}]})");
    ReplayOptions record;
    record.recordFile = tempPath("walk.nlrec");
    // Loaded by the script rather than by an input, so the replay does not load it.
    auto leave = [&](int frame, Scene& scene, Input&, float&) {
        // The name has to be known to the engine before frame 10 asks for it.
        if (frame == 0)
            scene.engine().scenes().add({"hall", hall});
        if (frame == 10)
            scene.engine().loadScene("hall");
    };
    ASSERT_EQ(runSession(record, room, 20, leave).error, "");
    Recording r;
    ASSERT_EQ(readRecordingFile(record.recordFile, r), std::nullopt);
    ASSERT_EQ(r.scenes.size(), 2u);
    // Entry 0 is the starting scene. The load requested during frame 10 takes effect between
    // frames, so the hall is recorded as taking over before frame 11.
    EXPECT_EQ(r.scenes[1].frame, 11u);
    EXPECT_EQ(r.scenes[1].scene, "hall");

    ReplayOptions replay;
    replay.replayFile = record.recordFile;
    // No script is passed this time, so nothing asks for the hall, and the replay must notice its
    // absence at the recorded frame instead of playing on in the room.
    const SessionRun again = runSession(replay, room, 100);
    EXPECT_EQ(again.frames, 10);
    EXPECT_EQ(again.error, record.recordFile +
                               ": frame 11: the scene hall took over here in the recording, but not now");
}

// The sandbox walked on the stick from frame 5 on.
void walk(int frame, Scene& scene, Input& input, float&) {
    // The pointer goes down on the centre of the stick and then stays 10 across and 60 along from
    // it. It is never lifted, so the stick is still held when the recording ends.
    const Vec2 stick = screenCentre(scene, "Canvas/Joystick");
    if (frame == 5)
        input.pointerDown(0, stick);
    else if (frame > 5)
        input.pointerMove(0, stick + Vec2(10.f, 60.f));
}

// A recording edited with its checksum made good again replays no longer as it was recorded:
// the replay stops at the first state check after the edit, naming the frame and what differs.
TEST(ReplayMismatch, AnEditedRecordingStopsAtTheFirstFrameThatDiffers) {
    const std::string sandbox = NL_SOURCE_DIR "/content/sandbox.json";
    ReplayOptions record;
    record.recordFile = tempPath("walk.nlrec");
    ASSERT_EQ(runSession(record, sandbox, 90, walk).error, "");
    Recording original;
    ASSERT_EQ(readRecordingFile(record.recordFile, original), std::nullopt);
    // Checks follow every 30th frame: 0, 30 and 60. The next would belong to frame 90, but the
    // last of the 90 frames is number 89.
    ASSERT_EQ(original.checks.size(), 3u);

    struct Case {
        const char* what;
        std::function<void(Recording&)> edit;
        const char* error;
    };
    // Each edit should surface at the first check at or after the frame it touches: the seed at
    // frame 0, the touch in frame 21 at frame 30, the longer step in frame 52 at frame 60. Moving
    // an edit past a check changes the expected frame.
    const Case cases[] = {
        {"seed", [](Recording& r) { r.seed += 1; }, ": frame 0: "},
        {"an added touch",
         [](Recording& r) { r.frames[21].inputs.push_back({InputChange::Kind::Up, 0, Vec2(0)}); },
         ": frame 30: "},
        {"a time step", [](Recording& r) { r.frames[52].dt *= 3; }, ": frame 60: "},
    };
    for (const Case& c : cases) {
        // Every case starts from a fresh copy, so an earlier edit cannot trigger the error of a
        // later one.
        Recording edited = original;
        c.edit(edited);
        const std::string path = tempPath("edited.nlrec");
        writeFile(path, formatRecording(edited));
        ReplayOptions replay;
        replay.replayFile = path;
        const SessionRun again = runSession(replay, sandbox, 1000);
        EXPECT_NE(again.error.find(path + c.error + "the replay no longer follows the recording; "
                                                    "the game's state differs in: "),
                  std::string::npos)
            << c.what << ": " << again.error;
    }
    // This is the control: if the game could not repeat its own run, the cases above would report
    // differences that have nothing to do with their edits.
    ReplayOptions replay;
    replay.replayFile = record.recordFile;
    EXPECT_EQ(runSession(replay, sandbox, 1000).error, "") << "the recording as it was";
}

TEST(ReplayMismatch, AnotherBuildsRecordingIsRefused) {
    Recording r;
    // This text must differ from what buildId() returns, or the recording would be accepted.
    r.build = "0123abcd Release GNU-99";
    r.scene = "sandbox.json";
    const std::string path = tempPath("other.nlrec");
    writeFile(path, formatRecording(r));
    ReplayOptions options;
    options.replayFile = path;
    ReplaySession session(options);
    // The refusal comes from prepare alone, before any engine or scene exists.
    EXPECT_FALSE(session.prepare());
    EXPECT_NE(session.error().find(path + " was recorded by build \"0123abcd Release GNU-99\"; "
                                          "this is build"),
              std::string::npos)
        << session.error();
}

TEST(ReplayMismatch, WatchOfSomethingMissingListsWhatIsThere) {
    const std::string scene = tempPath("room.json");
    writeFile(scene, kRoom);
    struct Case {
        const char* watch;
        const char* error;
    };
    // Each watch goes wrong at another level: field, component, child, root and the form of the
    // watch itself. The message lists what exists at that level. The first expected text stops
    // before the field names, which are looked at separately below.
    const std::vector<Case> cases = {
        {"Crate:BoxCollider.sizee",
         "--watch Crate:BoxCollider.sizee: BoxCollider on 'Crate' has no field sizee; its fields "
         "are "},
        {"Crate:Door.doorOpen",
         "--watch Crate:Door.doorOpen: 'Crate' has no component Door; its components are "
         "BoxCollider"},
        {"Lamp/Bulp", "--watch Lamp/Bulp: no object 'Lamp/Bulp' in the scene room; 'Lamp' has "
                      "the children Bulb"},
        {"Crat", "--watch Crat: no object 'Crat' in the scene room; its roots are Crate, Lamp"},
        {"Crate:BoxCollider", "--watch \"Crate:BoxCollider\" must be PATH or PATH:Class.field"},
    };
    for (const Case& c : cases) {
        ReplayOptions options;
        options.watches = {c.watch};
        const SessionRun run = runSession(options, scene, 5);
        EXPECT_EQ(run.error.rfind(c.error, 0), 0u) << c.watch << ": " << run.error;
    }
    ReplayOptions fields;
    fields.watches = {"Crate:BoxCollider.nothing"};
    const std::string listed = runSession(fields, scene, 5).error;
    // Two known fields are enough here; the order and the rest of the list stay free to change.
    EXPECT_NE(listed.find("isTrigger"), std::string::npos) << listed;
    EXPECT_NE(listed.find("size"), std::string::npos) << listed;
}

// A replay writes the recorded settings into a scratch file: with no temporary folder it stops,
// and never falls back on the player's own settings.
TEST(ReplayMismatch, NoTemporaryFolderForTheReplaysSettingsIsAClearError) {
    const std::string recording = recordRoom(tempPath("room.json"), 3);
    const char* old = std::getenv("TMPDIR");
    // The text is copied because setenv may invalidate the pointer that getenv returned.
    const std::string kept = old ? old : "";
    ::setenv("TMPDIR", tempPath("no-such-folder").c_str(), 1);
    ReplayOptions replay;
    replay.replayFile = recording;
    ReplaySession session(replay);
    // The recording itself is in order, so prepare must succeed; the missing folder only matters
    // once a place for the settings is asked for.
    ASSERT_TRUE(session.prepare());
    EXPECT_EQ(session.settingsPath("/home/player/settings.json"), std::nullopt);
    EXPECT_NE(session.error().find("TMPDIR"), std::string::npos) << session.error();
    // The environment belongs to the whole process, so later tests would inherit the missing
    // folder. A variable that was not set before is removed again rather than set to an empty
    // text.
    if (old)
        ::setenv("TMPDIR", kept.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
}

} // namespace
} // namespace nl::test
