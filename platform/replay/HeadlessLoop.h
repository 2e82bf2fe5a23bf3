#pragma once
// The game loop with no window: each frame runs through a ReplaySession, which replays,
// records and traces it and gives its input script (a bot, a test) the frame first.
#include <cstdint>
#include <functional>

namespace nl {

class Engine;
class ReplaySession;

/// Runs frames of 1/60 s (in a replay, of the recorded time steps; a script may change them)
/// until `frames` have run (< 0: no limit), the game quits, the scene has no input, or the
/// session ends the run (the replay is over, the script is done, the replay no longer
/// matches: see session.error()) or `stop` (when given) says so between two frames. Returns the
/// number of frames run.
int64_t runHeadless(Engine& engine, ReplaySession& session, int64_t frames,
                    const std::function<bool()>& stop = {});

} // namespace nl
