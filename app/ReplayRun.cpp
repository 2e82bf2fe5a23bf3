/*
 * Finishes the session's files after a run; a session error replaces the run's own exit status.
 */
#include "app/ReplayRun.h"

#include "platform/replay/ReplaySession.h"

#include <iostream>

namespace nl {

int endSession(ReplaySession& session, int status) {
    if (session.finish() && session.error().empty())
        return status;
    std::cerr << "nightlatch: " << session.error() << '\n';
    return 1;
}

} // namespace nl
