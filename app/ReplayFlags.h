#pragma once
// The flags of recording, replaying and tracing: --record, --replay, --continue, --trace,
// --watch. Kept apart from the other flags so that each set stays easy to read.
#include "platform/replay/ReplaySession.h"

#include <optional>
#include <string>
#include <string_view>

namespace nl {

struct CommandLine;

/// Reads `flag` (and its value at argv[i + 1], moving `i` on) when it is one of these flags:
/// nothing when it is not, false with `error` set when its value is missing.
std::optional<bool> parseReplayFlag(std::string_view flag, int argc, char** argv, int& i,
                                    ReplayOptions& out, std::string& error);
/// False with `error` set when these flags clash with each other or with the rest.
bool checkReplayFlags(const CommandLine& cl, std::string& error);
/// Their lines of the --help text.
std::string replayUsage();

} // namespace nl
