#pragma once
// SIGINT and SIGTERM end a headless run cleanly: the frame loop stops between frames and the
// recording, trace and settings are written out as at any other end.

namespace nl {

/// Catches SIGINT and SIGTERM from now on (the second one ends the program at once).
void catchStopSignals();
/// The signal that asked the run to stop, or 0.
int stopSignal();

} // namespace nl
