#pragma once
// The end of a run that records, replays or traces (see ReplaySession).

namespace nl {

class ReplaySession;

/// Ends the session's files after a run with exit status `status`; prints the session's error
/// and returns 1 when there is one.
int endSession(ReplaySession& session, int status);

} // namespace nl
