#pragma once
// Runs a scene headless through a ReplaySession, as the app does, with scripted input in live
// runs; returns the trace it wrote, line by line, and on request a digest of every placement
// after each frame.
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/replay/HeadlessLoop.h"
#include "platform/replay/RecordingFormat.h"
#include "platform/replay/ReplaySession.h"
#include "platform/ui/UiRect.h"
#include "tests/support/GameFixture.h"

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace nl::test {

/// Feeds input for `frame` (0-based) and may change its time step; called before each live frame.
using Script = std::function<void(int frame, Scene& scene, Input& input, float& dt)>;

struct SessionRun {
    std::vector<std::string> trace;
    /// After each frame, placementDigest() of the scene (with options.collectStates).
    std::vector<uint64_t> states;
    std::string error;
    int frames = 0;
};

/// A hash of every object's name, switch and local placement, bit for bit, in scene order:
/// whatever moves differently changes it.
inline void hashPlacements(const SceneObject& o, uint64_t& hash) {
    const Vec3 p = o.localPosition(), s = o.localScale();
    const Quat r = o.localRotation();
    const float values[] = {p.x, p.y, p.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z};
    hash = fnv1a(o.name(), hash);
    hash = fnv1a(std::string_view(reinterpret_cast<const char*>(values), sizeof values), hash);
    hash = fnv1a(o.activeSelf() ? "+" : "-", hash);
    for (const SceneObject* child : o.children())
        hashPlacements(*child, hash);
    hash = fnv1a("}", hash);
}

inline uint64_t placementDigest(const Scene& scene) {
    uint64_t hash = kFnvOffset;
    for (const SceneObject* root : scene.roots())
        hashPlacements(*root, hash);
    return hash;
}

inline std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

/// Up to `frames` frames of `scenePath` (a replay's own scene when options.replayFile is set),
/// with `script` as the live frames' input script; `states` collects placementDigest() after
/// each frame.
inline SessionRun runSession(ReplayOptions options, const std::string& scenePath, int frames,
                             const Script& script = {}, uint64_t seed = 7, bool states = false) {
    SessionRun out;
    if (options.traceFile.empty())
        options.traceFile = tempPath("trace.jsonl");
    ReplaySession session(options);
    if (!session.prepare())
        return {{}, {}, session.error(), 0};
    GameFixture game(session.seed(seed));
    if (script)
        session.setInputScript([&game, script](uint64_t frame, Input& input, float& dt) {
            script(static_cast<int>(frame), *game.engine.scene(), input, dt);
            return true;
        });
    const std::string start = session.startScene(scenePath, NL_SOURCE_DIR "/content");
    session.configure(game.engine, game.services.quality, start);
    if (!game.engine.loadSceneFile(start))
        return {{}, {}, "the scene did not load", 0};
    if (!session.begin())
        return {{}, {}, session.error(), 0};
    for (; out.frames < frames && runHeadless(game.engine, session, 1) == 1; ++out.frames)
        if (states)
            out.states.push_back(placementDigest(*game.engine.scene()));
    session.finish();
    out.error = session.error();
    out.trace = readLines(options.traceFile);
    return out;
}

/// The centre of the object at `path`'s rectangle on the screen, pixels.
inline Vec2 screenCentre(Scene& scene, const std::string& path) {
    const UiBox box = scene.findPath(path)->get<UiRect>()->screenBox();
    return box.min + box.size * 0.5f;
}

} // namespace nl::test
