#include "app/StopSignals.h"

#include <csignal>

namespace nl {
namespace {

volatile std::sig_atomic_t caught = 0;

extern "C" void onStopSignal(int signal) {
    caught = signal;
    // A run stuck inside a frame still ends on the next one.
    std::signal(signal, SIG_DFL);
}

} // namespace

void catchStopSignals() {
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
}

int stopSignal() { return caught; }

} // namespace nl
