#pragma once
// The files a run is told to read and write, checked before anything is opened: an output's
// folder must exist (none is ever made), an output may not be a folder, and no two of them, nor
// an output and an input, may be the same file.
#include <optional>
#include <string>

namespace nl {

struct CommandLine;

/// A clear message about the first path of `cl` that cannot be used, or nothing. `settings`:
/// the settings file the run will write (empty when it writes none, as in a replay);
/// `settingsNamed`: the user named it (its folder is then never made).
std::optional<std::string> checkRunPaths(const CommandLine& cl, const std::string& settings,
                                         bool settingsNamed);
/// True when `a` and `b` name one file: the same file reached by other names or links, or,
/// for files not made yet, the same place.
bool sameFile(const std::string& a, const std::string& b);

} // namespace nl
