#pragma once
// Drives recording, replaying and tracing around the game loop, windowed or headless:
//   configure() after the engine exists, begin() once the start scene is loaded, then
//   beforeFrame() right before and afterFrame() right after each Engine::frame.
// It records every input the frame consumes and its time step, replays them into an Input no
// device touches, stamps each scene that takes over (and checks it against the recording), and
// writes one trace line per frame. In a window it also keeps the run in memory so that F2 can
// save it (toggleSaving).
#include "platform/replay/InputCapture.h"
#include "platform/replay/Recording.h"
#include "platform/replay/RecordingFormat.h"
#include "platform/replay/Watch.h"

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nl {

class Engine;
class GraphicsQuality;
class Input;

/// Scripted input (a bot, a test): called right before each live frame with its number (from
/// 0), after the devices' input and before the recording takes the frame's input. It may press,
/// move and lift pointers and keys on `input` and change the frame's time step `seconds`, so a
/// recording of a scripted run replays without the script. False ends the run before the frame.
using InputScript = std::function<bool(uint64_t frame, Input& input, float& seconds)>;

struct ReplayOptions {
    /// Write the run's recording here (empty: no file).
    std::string recordFile;
    /// Replay this recording (empty: a live run).
    std::string replayFile;
    /// After the replay's last frame, go on with live input instead of ending.
    bool continueLive = false;
    /// Write one JSON line per frame here (empty: no trace).
    std::string traceFile;
    /// "PATH" or "PATH:Class.field" watches of the trace.
    std::vector<std::string> watches;
    /// Keep the run in memory so that toggleSaving() can write it (windowed runs).
    bool keepInMemory = false;
    /// Drives the live frames' input besides (or instead of) the devices; none when empty.
    InputScript inputScript;
};

class ReplaySession {
  public:
    explicit ReplaySession(ReplayOptions options);
    ~ReplaySession();
    ReplaySession(const ReplaySession&) = delete;
    ReplaySession& operator=(const ReplaySession&) = delete;

    /// Reads the recording to replay and checks the watches' syntax; false with error() set.
    bool prepare();
    /// The seed the engine must use: the recording's, else `live`.
    uint64_t seed(uint64_t live) const;
    /// The settings file the engine must use: a scratch file for a replay (the player's own
    /// settings stay untouched), else `live`. Nothing, with error() set, when a replay finds no
    /// folder for its scratch file.
    std::optional<std::string> settingsPath(const std::string& live);
    /// The start scene file: the recording's (found in `contentDir` when relative), else `live`.
    std::string startScene(const std::string& live, const std::string& contentDir) const;
    /// Replays set the recorded settings values and graphics level; recordings note them.
    void configure(Engine& engine, GraphicsQuality& quality, const std::string& startScene);
    /// With the start scene current: checks it against the recording and the watches against
    /// it, opens the output files; false with error() set.
    bool begin();

    /// Replaces the input script of the live frames (ReplayOptions::inputScript), for a script
    /// that needs the loaded scene; takes effect from the next frame.
    void setInputScript(InputScript script) { options_.inputScript = std::move(script); }
    /// Right before a frame: feeds the recorded inputs (or runs the input script and captures the
    /// live inputs) and sets `seconds` to the frame's time step. False when the replay has ended
    /// (without --continue) or the script ends the run.
    bool beforeFrame(Input& input, float& seconds);
    /// Right after a frame: records or compares the state check due (every
    /// Recording::checkEvery frames), stamps or checks a scene that took over, writes the trace
    /// line. False with error() set when the replay no longer matches.
    bool afterFrame();
    /// Ends the files; false with error() set when one could not be written.
    bool finish();

    /// F2: the first call starts marking the run as saved; the next writes the whole run (a
    /// replay needs it from the start) to `folder`/<date and time>.nlrec, making `folder` (the
    /// game's own recordingsFolder()) when missing. Returns the log line.
    std::string toggleSaving(const std::string& folder);
    /// True while the game must see only the replayed input (no live devices).
    bool replaying() const { return replaying_; }
    /// True between the two presses of F2.
    bool saving() const { return savingFrom_.has_value(); }
    /// True while a --record file or an F2 recording is being made.
    bool recording() const { return writer_.isOpen() || savingFrom_.has_value(); }
    /// One line for the debug overlay ("replaying FILE: frame 120 of 600"), empty in a plain run.
    std::string status() const;
    /// Frames run since the start.
    uint64_t frame() const { return frame_; }
    const std::string& error() const { return error_; }

    /// Where F2 recordings go: $XDG_DATA_HOME/nightlatch/recordings, else
    /// $HOME/.local/share/nightlatch/recordings, else "recordings".
    static std::string recordingsFolder();

  private:
    bool fail(const std::string& message);
    bool capturing() const { return options_.keepInMemory || !options_.recordFile.empty(); }
    void recordState(uint64_t frame, const StateDigest& state);
    void checkOutputs(uint64_t frame);
    void compareState(uint64_t frame, const StateDigest& state);
    void stampScene(const std::string& name);
    bool checkStamp(const SceneStamp& stamp);
    bool checkMissedStamp();
    void writeTrace();

    ReplayOptions options_;
    std::vector<Watch> watches_;
    Recording replay_;  // the recording being replayed
    Recording capture_; // the run as it is recorded
    size_t nextStamp_ = 0;
    size_t nextCheck_ = 0;
    StateDigest capturedState_; // as of the last check recorded
    StateDigest replayedState_; // as of the last check of the recording compared
    Engine* engine_ = nullptr;
    GraphicsQuality* quality_ = nullptr;
    InputCapture inputCapture_;
    InputFeed feed_;
    RecordingWriter writer_;
    std::ofstream trace_;
    uint64_t traceLines_ = 0;   // lines the trace holds for sure
    std::string traceFailure_;  // what its first failed write met
    std::string scratchFolder_;
    std::string startScene_;
    std::optional<uint64_t> savingFrom_;
    uint64_t frame_ = 0;
    bool replaying_ = false;
    std::string error_;
};

} // namespace nl
