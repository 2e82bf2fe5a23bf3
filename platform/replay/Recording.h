#pragma once
// A recorded run: what is needed to start it again (build, seed, start scene, settings values,
// graphics level) and every input the game loop consumed, frame by frame, with each frame's
// time step. The file format is described in docs/replay-format.md.
#include "platform/core/MathTypes.h"
#include "platform/core/SettingsStore.h"
#include "platform/input/InputTypes.h"
#include "platform/replay/StateDigest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nl {

/// Version of the recording format this build writes and reads (2: with state checks).
inline constexpr int kRecordingVersion = 2;
/// Frames from one state check of a recording to the next (frames 0, 30, 60...): half a second
/// of play, as a digest of the house takes about 0.3 ms.
inline constexpr int kStateCheckEvery = 30;

/// One input change a frame consumed.
struct InputChange {
    enum class Kind { Down, Move, Up, Key, Mouse, Screen };
    Kind kind = Kind::Down;
    /// Pointer id (Down, Move, Up): 0 and up for fingers, -1..-3 for mouse buttons.
    int pointerId = 0;
    /// Pixels: the pointer's position (Down, Move, Up), the mouse position (Mouse) or the
    /// screen size (Screen).
    Vec2 position{0};
    /// The key and whether it went down (Key).
    Key key = Key::Count;
    bool down = false;
    bool operator==(const InputChange&) const = default;
};

/// One frame of a recording.
struct RecordedFrame {
    /// Seconds handed to the frame: its real duration before capping and the time scale.
    float dt = 0;
    /// The input changes it consumed, in the order they happened.
    std::vector<InputChange> inputs;
    bool operator==(const RecordedFrame&) const = default;
};

/// A scene that took over during the run, as it stood before its first frame.
struct SceneStamp {
    /// The run's frame (0-based) that was the scene's first.
    uint64_t frame = 0;
    /// The scene's name (its file for scenes loaded from files).
    std::string scene;
    /// Hash of the scene's objects, components and field values (see sceneFingerprint).
    std::string fingerprint;
    bool operator==(const SceneStamp&) const = default;
};

/// The game's state at the end of a frame, as the parts of its digest that changed since the
/// recording's previous check (all of them at the first); an empty hash: the part is gone.
struct StateCheck {
    uint64_t frame = 0;
    StateDigest changed;
    bool operator==(const StateCheck&) const = default;
};

struct Recording {
    int version = kRecordingVersion;
    /// Identity of the build that recorded it (buildId()).
    std::string build;
    uint64_t seed = 0;
    /// The start scene file: relative to the content folder when inside it, else as given.
    std::string scene;
    /// Starting graphics quality level, 0..2.
    int quality = 1;
    /// Every value of the settings store when the run started.
    SettingsValues settings;
    /// Every scene that took over, the start scene first, in frame order.
    std::vector<SceneStamp> scenes;
    /// Frames between state checks, 1 to 3600: frames 0, checkEvery, 2 * checkEvery... each have
    /// one, in order.
    int checkEvery = kStateCheckEvery;
    std::vector<StateCheck> checks;
    std::vector<RecordedFrame> frames;
    bool operator==(const Recording&) const = default;
};

/// The name a key is written under ("LeftShift", "W"), or its number for a key without one.
std::string keyName(Key key);
/// The key written as `name` (a name or a number below Key::Count); Key::Count when none.
Key keyFromName(const std::string& name);

} // namespace nl
