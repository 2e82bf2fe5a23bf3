#pragma once
// Runs a scene headless through a ReplaySession, as the app does, with scripted input in live
// runs; returns the trace it wrote, line by line.
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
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
    std::string error;
    int frames = 0;
};

inline std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

/// Up to `frames` frames of `scenePath` (a replay's own scene when options.replayFile is set).
inline SessionRun runSession(ReplayOptions options, const std::string& scenePath, int frames,
                             const Script& script = {}, uint64_t seed = 7) {
    SessionRun out;
    if (options.traceFile.empty())
        options.traceFile = tempPath("trace.jsonl");
    ReplaySession session(options);
    if (!session.prepare())
        return {{}, session.error(), 0};
    GameFixture game(session.seed(seed));
    const std::string start = session.startScene(scenePath, NL_SOURCE_DIR "/content");
    session.configure(game.engine, game.services.quality, start);
    if (!game.engine.loadSceneFile(start))
        return {{}, "the scene did not load", 0};
    if (!session.begin())
        return {{}, session.error(), 0};
    for (; out.frames < frames; ++out.frames) {
        Scene& scene = *game.engine.scene();
        Input& input = scene.system<InputSystem>()->input();
        float dt = 1.f / 60.f;
        if (script && !session.replaying())
            script(out.frames, scene, input, dt);
        if (!session.beforeFrame(input, dt))
            break;
        game.engine.frame(dt);
        if (!session.afterFrame())
            break;
    }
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
