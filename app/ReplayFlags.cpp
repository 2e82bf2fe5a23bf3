/*
 * Reads the flags for recording, replaying and tracing, and refuses combinations of them that
 * cannot work. The parser is called for an argument of the main command line and answers in three
 * ways: not its flag, read, or read with an error. The combination check needs the complete
 * CommandLine, as a replay also clashes with flags parsed elsewhere.
 */
#include "app/ReplayFlags.h"

#include "app/CommandLine.h"
#include "platform/replay/BuildId.h"

namespace nl {

// Moves `i` only when a value was taken, and then onto that value, so the caller's loop increment
// goes on to the next flag.
std::optional<bool> parseReplayFlag(std::string_view flag, int argc, char** argv, int& i,
                                    ReplayOptions& out, std::string& error) {
    if (flag == "--continue") {
        out.continueLive = true;
        return true;
    }
    std::string* text = flag == "--record"   ? &out.recordFile
                        : flag == "--replay" ? &out.replayFile
                        : flag == "--trace"  ? &out.traceFile
                                             : nullptr;
    // A null `text` alone does not settle it, because --watch has no single target string and is
    // dealt with below.
    if (!text && flag != "--watch")
        return std::nullopt;
    // An empty value is refused like a missing one, since the rest of the code reads an empty
    // string as the flag not being given.
    if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
        error = std::string(flag) + (flag == "--watch" ? " needs PATH or PATH:Class.field"
                                                       : " needs a file name");
        return false;
    }
    // A repeated file flag overwrites the earlier name, while --watch collects its values in
    // order.
    if (text)
        *text = argv[++i];
    else
        out.watches.emplace_back(argv[++i]);
    return true;
}

// Reports the first clash in the order below. Whether a flag was given is told from its default:
// `quality` starts at -1 and `layout` at 0, so "--quality 0" counts as given and clashes with
// --replay. A new default has to keep that distinction.
bool checkReplayFlags(const CommandLine& cl, std::string& error) {
    const ReplayOptions& r = cl.replay;
    if (r.continueLive && r.replayFile.empty())
        error = "--continue goes on after a replay: it needs --replay FILE";
    else if (!r.watches.empty() && r.traceFile.empty())
        error = "--watch adds a value to the trace: it needs --trace FILE";
    else if (!r.replayFile.empty() && (!cl.scene.empty() || cl.seed || cl.quality >= 0 ||
                                       cl.layout > 0 || !cl.settingsFile.empty()))
        error = "--replay starts the recorded scene with the recorded seed, settings, layout and "
                "quality: it cannot be combined with --scene, --seed, --settings, --layout or "
                "--quality";
    else if (!r.replayFile.empty() && cl.autoplay && !r.continueLive)
        error = "--autoplay plays live frames, and a replay has none: with --replay it needs "
                "--continue";
    else if (!cl.checkScene.empty() && (!r.replayFile.empty() || !r.recordFile.empty()))
        error = "--check-scene runs no game: it cannot be combined with --record or --replay";
    // Also false if the caller passes in a string that already holds a message.
    return error.empty();
}

// Ends with a newline of its own, as usage() appends it last.
std::string replayUsage() {
    return "  --record FILE       record the run (seed, scene, settings, every input and frame\n"
           "                      time) to FILE\n"
           "  --replay FILE       play a recording again, frame for frame; ends with it\n"
           "  --continue          with --replay: go on with live input after its last frame\n"
           "  --trace FILE        write one JSON line per frame (frame, game time, watches)\n"
           "  --watch PATH:Class.field   a field to trace (repeatable); PATH alone traces the\n"
           "                      object's active flag and position\n"
           "This build: " +
           std::string(buildId()) + "\n";
}

} // namespace nl
