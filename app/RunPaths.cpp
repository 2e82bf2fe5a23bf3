/*
 * Checks the paths of a run before they are used, looking at the file system without changing it.
 * The paths are gathered into lists of outputs and inputs, each paired with the flag that names it
 * for use in messages. Every output is tested by itself first, and then the outputs are compared
 * with one another and with the inputs. The first problem found is the one returned.
 */
#include "app/RunPaths.h"

#include "app/CommandLine.h"

#include <sys/stat.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace nl {
namespace {

namespace fs = std::filesystem;

using Named = std::pair<std::string, std::string>; // what names it, the path

std::optional<std::string> outputProblem(const Named& output) {
    const auto& [flag, path] = output;
    // A bare name such as "run.log" has an empty parent and means the current folder, so the test
    // below leaves it out.
    const fs::path parent = fs::path(path).parent_path();
    // Passing an error code keeps is_directory() from throwing; a path that cannot be looked up
    // simply counts as no folder.
    std::error_code ec;
    if (!parent.empty() && !fs::is_directory(parent, ec))
        return flag + " " + path + ": the folder " + parent.string() +
               " does not exist (it is not made)";
    if (fs::is_directory(path, ec))
        return flag + " " + path + " is a folder; give a file name";
    return std::nullopt;
}

// A device takes any number of writers (--log /dev/stderr --trace /dev/stderr).
bool isDevice(const std::string& path) {
    // stat() follows links, so a link to a character device counts as one. A path that does not
    // exist makes it fail, and the answer is then false.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

// The order here decides which problem is reported first and which flag comes first in a clash
// message. Empty paths are left out.
std::vector<Named> outputsOf(const CommandLine& cl, const std::string& settings) {
    std::vector<Named> out;
    for (const Named& n : {Named{"--record", cl.replay.recordFile},
                           Named{"--trace", cl.replay.traceFile}, Named{"--log", cl.logFile},
                           Named{"--map", cl.mapFile}, Named{"--screenshot", cl.screenshotFile},
                           Named{"the settings file", settings}})
        if (!n.second.empty())
            out.push_back(n);
    return out;
}

std::vector<Named> inputsOf(const CommandLine& cl) {
    std::vector<Named> in;
    for (const Named& n : {Named{"--replay", cl.replay.replayFile}, Named{"--scene", cl.scene},
                           Named{"--check-scene", cl.checkScene}})
        if (!n.second.empty())
            in.push_back(n);
    return in;
}

std::optional<std::string> clash(const std::vector<Named>& outputs, const std::vector<Named>& inputs) {
    for (size_t i = 0; i < outputs.size(); ++i) {
        const auto& [flag, path] = outputs[i];
        if (isDevice(path))
            continue;
        // Starting at i + 1 compares each pair once and never a path with itself.
        for (size_t j = i + 1; j < outputs.size(); ++j)
            if (sameFile(path, outputs[j].second))
                return flag + " and " + outputs[j].first + " name the same file " + path +
                       "; each output needs a file of its own";
        for (const auto& [inFlag, inPath] : inputs)
            if (sameFile(path, inPath))
                return flag + " " + path + " is the file " + inFlag +
                       " reads; it would be overwritten";
    }
    return std::nullopt;
}

} // namespace

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    // Settles the case where both files exist, hard and symbolic links included. If either is
    // missing it gives false, and the paths themselves are compared next.
    if (fs::equivalent(a, b, ec))
        return true;
    // Absolute first: a relative name of a file not made yet is otherwise left as it is.
    std::error_code ea, eb;
    // Resolves the part of the path that exists and tidies the rest, so "out/../run.log" and
    // "run.log" come out equal when `out` is a plain folder.
    const fs::path ca = fs::weakly_canonical(fs::absolute(a, ea), ea);
    const fs::path cb = fs::weakly_canonical(fs::absolute(b, eb), eb);
    return !ea && !eb && ca == cb;
}

std::optional<std::string> checkRunPaths(const CommandLine& cl, const std::string& settings,
                                         bool settingsNamed) {
    // A settings path the user did not name skips the folder test, so a default location whose
    // folder does not exist yet is accepted. It still takes part in the comparison with the other
    // paths.
    const std::vector<Named> outputs = outputsOf(cl, settings);
    for (const Named& output : outputs)
        if (output.second != settings || settingsNamed)
            if (auto problem = outputProblem(output))
                return problem;
    return clash(outputs, inputsOf(cl));
}

} // namespace nl
