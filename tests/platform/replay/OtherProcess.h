#pragma once
// Replays a recording with the nightlatch executable in a process of its own: another process
// lays its memory out anew, so what decides the game must not follow the values of pointers
// or the order of containers keyed by them.
#include "tests/support/ReplayRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace nl::test {

/// The trace lines of `recording` replayed headless by the executable with `watches`; empty
/// (and a test failure) when the executable fails.
inline std::vector<std::string> replayInAnotherProcess(const std::string& recording,
                                                       const std::vector<std::string>& watches) {
    const std::string trace = tempPath("replayed.jsonl");
    std::string command = std::string("'") + NL_NIGHTLATCH + "' --headless --replay '" +
                          recording + "' --trace '" + trace + "'";
    for (const std::string& w : watches)
        command += " --watch '" + w + "'";
    if (std::system((command + " > /dev/null 2>&1").c_str()) != 0) {
        ADD_FAILURE() << "failed: " << command;
        return {};
    }
    return readLines(trace);
}

} // namespace nl::test
