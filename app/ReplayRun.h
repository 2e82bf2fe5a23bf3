#pragma once
// The parts of the game loop that record, replay and trace (see ReplaySession).

namespace nl {

class Engine;
class ReplaySession;

/// The headless game loop: `frames` frames (< 0: until the game quits or the replay ends) of
/// 1/60 s, or of the recorded time steps in a replay. Returns the exit status.
int runHeadless(Engine& engine, ReplaySession& session, int frames);
/// Ends the session's files after a run with exit status `status`; prints the session's error
/// and returns 1 when there is one.
int endSession(ReplaySession& session, int status);

} // namespace nl
