/*
 * Records, replays and traces a run by acting before and after each frame. prepare() reads a
 * recording into replay_, which then supplies the seed, settings and start scene, and later the
 * inputs and time steps frame by frame, so it must run before them. What the run does is gathered
 * in capture_, which feeds both the output file and the save on F2. frame_ ties inputs, scene
 * stamps and state checks to one count, so a replay must count exactly as the recording did. The
 * first failure stays in error_, and afterFrame() returns false from then on.
 */
#include "platform/replay/ReplaySession.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/replay/BuildId.h"
#include "platform/replay/SceneFingerprint.h"
#include "platform/replay/StateDigest.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <unistd.h>

namespace nl {
namespace {

namespace fs = std::filesystem;

// The start scene as a recording names it: relative to the content folder when inside it (so
// that a recording replays on another machine), else its absolute path.
std::string contentRelative(const std::string& file, const std::string& contentDir) {
    std::error_code ec;
    const fs::path f = fs::weakly_canonical(file, ec);
    if (ec)
        return file;
    if (!contentDir.empty()) {
        // With the content folder /game/content, the file /game/content/scenes/a.json becomes
        // scenes/a.json. The file /game/other/a.json becomes ../other/a.json, whose leading ..
        // shows that it lies outside, so its absolute path is used.
        const fs::path rel = f.lexically_relative(fs::weakly_canonical(contentDir, ec));
        if (!ec && !rel.empty() && *rel.begin() != "..")
            return rel.generic_string();
    }
    return f.string();
}

// Local date and time for file names; only names files, never decides the game.
std::string dateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &local);
    return text;
}

} // namespace

ReplaySession::ReplaySession(ReplayOptions options) : options_(std::move(options)) {}

// Closes the output files even when the caller did not call finish(). remove_all takes an error
// code so that a file system error does not throw out of the destructor; a folder that cannot be
// removed stays behind.
ReplaySession::~ReplaySession() {
    finish();
    if (!scratchFolder_.empty()) {
        std::error_code ec;
        fs::remove_all(scratchFolder_, ec);
    }
}

// Later messages are dropped, so error() names what went wrong first. The result is false in every
// case, which lets a bool method end with return fail(...).
bool ReplaySession::fail(const std::string& message) {
    if (error_.empty())
        error_ = message;
    return false;
}

bool ReplaySession::prepare() {
    for (const std::string& text : options_.watches) {
        std::string error;
        auto watch = Watch::parse(text, error);
        if (!watch)
            return fail(error);
        watches_.push_back(*watch);
    }
    if (options_.replayFile.empty())
        return true;
    if (auto error = readRecordingFile(options_.replayFile, replay_))
        return fail(*error);
    if (replay_.build != buildId())
        return fail(options_.replayFile + " was recorded by build \"" + replay_.build +
                    "\"; this is build \"" + buildId() +
                    "\" (a replay needs the build that recorded it)");
    // Set only after the file was read and its build matched, so a refused recording feeds no
    // frame.
    replaying_ = true;
    return true;
}

// Tests the option and not replaying_, which turns false again when live input takes over from a
// replay.
uint64_t ReplaySession::seed(uint64_t live) const {
    return options_.replayFile.empty() ? live : replay_.seed;
}

std::optional<std::string> ReplaySession::settingsPath(const std::string& live) {
    if (options_.replayFile.empty())
        return live;
    // The recorded values go into the scratch file: never fall back on the player's own.
    std::error_code ec;
    const fs::path temp = fs::temp_directory_path(ec);
    if (ec) {
        fail("a replay keeps its settings in the temporary folder, and there is none (TMPDIR): " +
             ec.message());
        return std::nullopt;
    }
    // mkdtemp replaces the six X in place with a unique ending, so it needs a writable buffer, and
    // folder holds the real name afterwards.
    std::string folder = (temp / "nightlatch-replay-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        fail("cannot make a folder for the replay's settings in " + temp.string() + ": " +
             std::strerror(errno));
        return std::nullopt;
    }
    // Set only once the folder exists, so the destructor removes nothing that this session did not
    // make.
    scratchFolder_ = folder;
    return folder + "/settings.json";
}

// Reverses contentRelative(): scenes/a.json with the content folder /game/content gives
// /game/content/scenes/a.json, and a path starting with a slash is used as it is.
std::string ReplaySession::startScene(const std::string& live, const std::string& contentDir) const {
    if (options_.replayFile.empty())
        return live;
    const bool relative = replay_.scene.front() != '/';
    return relative && !contentDir.empty() ? contentDir + "/" + replay_.scene : replay_.scene;
}

// The recorded level and settings are applied first and capture_ reads them back from the engine
// afterwards. A replay that is itself being recorded therefore notes the values it really runs
// with.
void ReplaySession::configure(Engine& engine, GraphicsQuality& quality,
                              const std::string& startScene) {
    engine_ = &engine;
    quality_ = &quality;
    if (replaying_) {
        quality.setQualityLevel(replay_.quality);
        for (const auto& [key, value] : replay_.settings) {
            if (const int* i = std::get_if<int>(&value))
                engine.settings().setInt(key, *i);
            else
                engine.settings().setFloat(key, std::get<float>(value));
        }
    }
    capture_.build = buildId();
    capture_.seed = engine.config().seed;
    capture_.scene = contentRelative(startScene, engine.config().contentDir);
    capture_.quality = quality.qualityLevel();
    capture_.settings = engine.settings().values();
}

// The watches and the scene are checked before any output file is opened, so a mistyped watch or a
// changed scene does not empty an existing trace.
bool ReplaySession::begin() {
    Scene* scene = engine_ ? engine_->scene() : nullptr;
    if (!scene)
        return fail("no scene to start");
    for (const Watch& w : watches_)
        if (auto problem = w.check(*scene))
            return fail(*problem);
    // Runs before the writer opens, so the stamp of frame 0 is already in the capture_ handed to
    // open(). A mismatch with the recording shows only in error_, which is why it is tested next.
    stampScene(capture_.scene);
    if (!error_.empty())
        return false;
    std::string error;
    if (!options_.recordFile.empty() && !writer_.open(options_.recordFile, capture_, error))
        return fail(error);
    if (!options_.traceFile.empty()) {
        trace_.open(options_.traceFile, std::ios::binary | std::ios::trunc);
        if (!trace_)
            return fail("cannot write the trace " + options_.traceFile);
    }
    return true;
}

// Settles the frame's time step and input in a fixed order: the replay, then the script, then the
// capture. The capture comes last so that it holds exactly what the frame will consume, whichever
// source it came from.
bool ReplaySession::beforeFrame(Input& input, float& seconds) {
    if (replaying_) {
        if (frame_ < replay_.frames.size()) {
            seconds = replay_.frames[frame_].dt;
            feed_.apply(replay_.frames[frame_].inputs, input, quality_);
        } else if (options_.continueLive) {
            // With 600 recorded frames this happens when frame_ is 600. Keys and pointers the
            // recording left pressed are released, or they would stay down with nothing left to
            // lift them. Control then goes on to the script below in this same call.
            replaying_ = false;
            feed_.releaseAll(input);
            engine_->log().info("the replay of " + options_.replayFile + " ended at frame " +
                                std::to_string(frame_) + "; live input from here");
        } else {
            return false;
        }
    }
    // The frame number goes on counting after a replay, so a script that takes over from one of
    // 600 frames is first called with 600.
    if (!replaying_ && options_.inputScript && !options_.inputScript(frame_, input, seconds))
        return false;
    if (capturing()) {
        RecordedFrame f{seconds, inputCapture_.capture(input)};
        writer_.frame(f);
        if (options_.keepInMemory)
            capture_.frames.push_back(std::move(f));
    }
    return true;
}

// frame_ moves on first, so it already numbers the coming frame while the local frame is the one
// that just ran. State checks and trace lines use the finished frame; scene stamps use the coming
// one, the first that the new scene runs.
bool ReplaySession::afterFrame() {
    ++frame_;
    const uint64_t frame = frame_ - 1;
    // With checkEvery at 30, the frames 0, 30, 60 and so on are checked. Recording and comparing
    // each follow the interval of their own recording.
    const bool record = capturing() && frame % capture_.checkEvery == 0;
    const bool compare = replaying_ && frame < replay_.frames.size() &&
                         frame % static_cast<uint64_t>(replay_.checkEvery) == 0;
    // Digesting walks the whole scene, so it is done at most once per frame, shared by both uses,
    // and skipped when no check is due.
    const StateDigest state = record || compare ? stateDigest(*engine_) : StateDigest{};
    if (record)
        recordState(frame, state);
    Scene* scene = engine_->scene();
    if (scene && scene->time().frameCount == 0) // a scene took over at the end of this frame
        stampScene(scene->name());
    // Must follow stampScene(), which consumes the recorded stamp of a scene that took over on
    // time; otherwise that stamp would count as missed.
    if (replaying_)
        checkMissedStamp();
    // A scene that did not take over as recorded has been named already.
    if (compare && error_.empty())
        compareState(frame, state);
    // The trace is written before the outputs are checked, so a failed write is reported at the
    // frame it belongs to.
    writeTrace();
    checkOutputs(frame);
    return error_.empty();
}

// A full disk stops the run at the frame it happens, saying how much the file kept.
void ReplaySession::checkOutputs(uint64_t frame) {
    const std::string at = " at frame " + std::to_string(frame) + ": ";
    // A count of 3 reads as frames 0 to 2, and the empty count needs words of its own because 0 -
    // 1 would wrap around.
    auto kept = [](uint64_t frames) {
        return frames ? "frames 0 to " + std::to_string(frames - 1) : std::string("no frame");
    };
    if (writer_.failed())
        fail("cannot write the recording " + options_.recordFile + at + writer_.failure() +
             "; the run stops, the file keeps " + kept(writer_.kept()) +
             " (without its closing line, so a replay reports it cut off)");
    if (trace_.is_open() && traceFailure_.empty() && !trace_) {
        traceFailure_ = std::strerror(errno);
        fail("cannot write the trace " + options_.traceFile + at + traceFailure_ +
             "; the run stops, the file keeps " +
             (traceLines_ ? "the lines of " + kept(traceLines_) : std::string("no line")));
    }
}

// Every so many frames the recording keeps the game's state, and a replay compares it: the
// first check that differs stops the replay, naming the frame and what differs.
void ReplaySession::recordState(uint64_t frame, const StateDigest& state) {
    // Only the parts that changed since the last check are kept. capturedState_ starts empty, so
    // the first check holds every part, and it must be updated after each check for the next
    // difference to be right.
    StateCheck check{frame, digestChanges(capturedState_, state)};
    writer_.state(check);
    if (options_.keepInMemory)
        capture_.checks.push_back(std::move(check));
    capturedState_ = state;
}

void ReplaySession::compareState(uint64_t frame, const StateDigest& state) {
    if (nextCheck_ >= replay_.checks.size())
        return;
    // Rebuilds the full recorded state by adding the stored changes to the previous one. Checks
    // are taken in sequence, so skipping one would leave replayedState_ wrong for those that
    // follow. Once the recording has no more checks, nothing is compared.
    applyDigestChanges(replayedState_, replay_.checks[nextCheck_++].changed);
    const std::string differs = digestDifference(replayedState_, state);
    if (!differs.empty())
        fail(options_.replayFile + ": frame " + std::to_string(frame) +
             ": the replay no longer follows the recording; the game's state differs in: " +
             differs);
}

// Needs a current scene, which both callers make sure of.
void ReplaySession::stampScene(const std::string& name) {
    const SceneStamp stamp{frame_, name, sceneFingerprint(*engine_->scene())};
    if (capturing()) {
        capture_.scenes.push_back(stamp);
        writer_.scene(stamp);
    }
    if (replaying_)
        checkStamp(stamp);
}

bool ReplaySession::checkStamp(const SceneStamp& stamp) {
    const std::string at = options_.replayFile + ": frame " + std::to_string(stamp.frame) + ": ";
    // Stamps are matched by frame number, and nextStamp_ moves on only when the frame agrees. The
    // start scene uses up the first one at frame 0.
    if (nextStamp_ >= replay_.scenes.size() || replay_.scenes[nextStamp_].frame != stamp.frame)
        return fail(at + "the scene " + stamp.scene + " took over here, but not in the recording");
    const SceneStamp& want = replay_.scenes[nextStamp_++];
    if (want.fingerprint != stamp.fingerprint)
        return fail(at + "the scene " + want.scene +
                    " no longer matches the recording (it was changed since)");
    return true;
}

bool ReplaySession::checkMissedStamp() {
    // A next stamp later than frame_ is still to come. If the recording has one at 120 and it is
    // still unused after frame 119, when frame_ is 120, the scene failed to take over.
    if (nextStamp_ >= replay_.scenes.size() || replay_.scenes[nextStamp_].frame > frame_)
        return true;
    const SceneStamp& want = replay_.scenes[nextStamp_];
    return fail(options_.replayFile + ": frame " + std::to_string(want.frame) +
                ": the scene " + want.scene + " took over here in the recording, but not now");
}

void ReplaySession::writeTrace() {
    Scene* scene = engine_->scene();
    if (!trace_.is_open() || !scene)
        return;
    // The watch's name goes through json to be quoted and escaped, while value() already returns
    // JSON text and is appended as it is.
    std::string line = "{\"frame\":" + std::to_string(frame_ - 1) +
                       ",\"time\":" + nlohmann::json(scene->time().time).dump() + ",\"values\":{";
    for (size_t i = 0; i < watches_.size(); ++i)
        line += (i ? "," : "") + nlohmann::json(watches_[i].text()).dump() + ":" +
                watches_[i].value(*scene);
    trace_ << line << "}}\n" << std::flush;
    // Counted only after the flush succeeded. A failed stream stays failed, so the count stops at
    // the last good line.
    if (trace_)
        ++traceLines_;
}

bool ReplaySession::finish() {
    // writer_.finish() is evaluated before error_, so the file is ended even when the run has
    // already failed.
    if (writer_.isOpen() && !writer_.finish() && error_.empty())
        fail("the recording " + options_.recordFile + " could not be written completely");
    if (trace_.is_open()) {
        trace_.close();
        if (trace_.fail() && traceFailure_.empty())
            fail("the trace " + options_.traceFile + " could not be written completely");
    }
    return error_.empty();
}

// The second call writes all of capture_, not just the part since the first; savingFrom_ only
// serves the display.
std::string ReplaySession::toggleSaving(const std::string& folder) {
    if (!savingFrom_) {
        savingFrom_ = frame_;
        return "recording: F2 again saves it (with the run from its start, which a replay needs)";
    }
    savingFrom_.reset();
    std::string path = folder + "/" + dateTime() + ".nlrec";
    std::error_code ec; // a folder it cannot look into fails below, where the writer says so
    std::filesystem::create_directories(folder, ec); // the game's own folder, not one named by a user
    // Keeps an existing recording from being overwritten: a taken name gets -2, then -3, until one
    // is free.
    for (int n = 2; fs::exists(path, ec); ++n)
        path = folder + "/" + dateTime() + "-" + std::to_string(n) + ".nlrec";
    RecordingWriter writer;
    std::string error;
    if (!writer.open(path, capture_, error) || !writer.finish())
        return "the recording could not be saved: " + (error.empty() ? path : error);
    return "recording saved to " + path;
}

// A replay file with replaying_ false means that live input has taken over. The parts are joined
// by semicolons, and none of them in a plain run leaves the line empty.
std::string ReplaySession::status() const {
    std::string s;
    if (replaying_)
        s = "replaying " + options_.replayFile + ": frame " + std::to_string(frame_) + " of " +
            std::to_string(replay_.frames.size());
    else if (!options_.replayFile.empty())
        s = "replay of " + options_.replayFile + " ended at frame " +
            std::to_string(replay_.frames.size()) + "; live input";
    if (writer_.isOpen())
        s += (s.empty() ? "" : "; ") + std::string("recording to ") + options_.recordFile;
    if (savingFrom_)
        s += (s.empty() ? "" : "; ") + std::string("recording since frame ") +
             std::to_string(*savingFrom_) + " (F2 saves)";
    return s;
}

std::string ReplaySession::recordingsFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is passed over in favour of HOME.
    if (data && data[0] == '/')
        return std::string(data) + "/nightlatch/recordings";
    const char* home = std::getenv("HOME");
    if (home && home[0])
        return std::string(home) + "/.local/share/nightlatch/recordings";
    return "recordings";
}

} // namespace nl
