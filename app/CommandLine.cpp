/*
 * Turns argv into a CommandLine in one pass from left to right, then checks the flags against each
 * other. Each argument is tried as a plain switch, then as a replay flag, then as a flag with a
 * value, and anything left over is an error. The helpers write straight into the CommandLine and
 * put their message into one shared `error` string, which has to be empty at the start because the
 * final checks read an empty string as success.
 */
#include "app/CommandLine.h"

#include "app/ReplayFlags.h"

#include <charconv>
#include <string_view>

namespace nl {
namespace {

constexpr int kMaxWindowSide = 16384;

// Accepts the text only if the number takes up all of it: "12" passes, while "12x" stops at the x
// and fails. Empty text, a leading space or plus sign and a value too large for T fail as well.
// `out` may already be changed when this returns false ("12x" leaves 12), so callers must not use
// it then.
template <class T> bool parseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

// The upper bound is also spelled out in the message, so a change of kMaxWindowSide has to be made
// in both places.
bool parseSide(std::string_view flag, const char* v, int& out, std::string& error) {
    if (!parseNumber(std::string_view(v), out) || out < 1 || out > kMaxWindowSide) {
        error = std::string(flag) + " needs a whole number of pixels from 1 to 16384, not \"" + v +
                "\"";
        return false;
    }
    return true;
}

// Maps a flag that takes a file name to the field of `cl` that stores it; null means the flag is
// of another kind. The pointer leads into `cl` and is good only as long as `cl` is.
std::string* textTarget(std::string_view flag, CommandLine& cl) {
    if (flag == "--scene")
        return &cl.scene;
    if (flag == "--settings")
        return &cl.settingsFile;
    if (flag == "--log")
        return &cl.logFile;
    if (flag == "--check-scene")
        return &cl.checkScene;
    if (flag == "--screenshot")
        return &cl.screenshotFile;
    if (flag == "--map")
        return &cl.mapFile;
    return nullptr;
}

// Stores the value of one flag that takesValue() has accepted. File names go through textTarget();
// the rest are parsed as numbers and range-checked here. If a flag is given twice, the later value
// replaces the earlier one.
bool parseValue(std::string_view flag, const char* v, CommandLine& cl, std::string& error) {
    if (std::string* target = textTarget(flag, cl)) {
        if (!*v) { // an empty value would read as the flag not given
            error = std::string(flag) + " needs a file name, not an empty value";
            return false;
        }
        *target = v;
    } else if (flag == "--frames") {
        // Zero is allowed, but -1, the default that stands for no limit, cannot be typed.
        if (!parseNumber(std::string_view(v), cl.frames) || cl.frames < 0) {
            error = "--frames needs a whole number of 0 or more, not \"" + std::string(v) + "\"";
            return false;
        }
    } else if (flag == "--seed") {
        // emplace() fills the optional with 0 and hands out a reference for the parser to write
        // to. A failed parse leaves that 0 behind, which does no harm because the whole command
        // line is then refused.
        if (!parseNumber(std::string_view(v), cl.seed.emplace())) {
            error = "--seed needs a whole number of 0 or more, not \"" + std::string(v) + "\"";
            return false;
        }
    } else if (flag == "--quality") {
        if (!parseNumber(std::string_view(v), cl.quality) || cl.quality < 0 || cl.quality > 2) {
            error =
                "--quality needs 0 (low), 1 (medium) or 2 (high), not \"" + std::string(v) + "\"";
            return false;
        }
    } else if (flag == "--layout") {
        if (!parseNumber(std::string_view(v), cl.layout) || cl.layout < 1 || cl.layout > 5) {
            error = "--layout needs a house item layout from 1 to 5, not \"" + std::string(v) + "\"";
            return false;
        }
    } else if (flag == "--width" || flag == "--height") {
        return parseSide(flag, v, flag == "--width" ? cl.width : cl.height, error);
    }
    // A flag that no branch above handles ends up here and counts as read, so a name added to
    // takesValue() needs a branch here or an entry in textTarget().
    return true;
}

// Has to list the same flags as textTarget() and parseValue() together: one missing here is
// reported as unknown before its parser is reached.
bool takesValue(std::string_view flag) {
    return flag == "--scene" || flag == "--settings" || flag == "--log" ||
           flag == "--check-scene" || flag == "--screenshot" || flag == "--frames" ||
           flag == "--seed" || flag == "--width" || flag == "--height" || flag == "--quality" ||
           flag == "--map" || flag == "--layout";
}

// Runs once all flags are read, so their order on the command line does not matter. `frames` is -1
// when not given, so the second test also catches --screenshot without --frames.
bool checkCombination(const CommandLine& cl, std::string& error) {
    if (!cl.screenshotFile.empty() && cl.headless)
        error = "--screenshot draws in a window and cannot be combined with --headless";
    else if (!cl.screenshotFile.empty() && cl.frames < 1)
        error = "--screenshot needs --frames N (1 or more): the frame to capture";
    return error.empty() && checkReplayFlags(cl, error);
}

} // namespace

std::string usage() {
    return "Usage: nightlatch [options]\n"
           "  --scene FILE        scene file to start (default: the menu scene)\n"
           "  --settings FILE     settings file (default: $NIGHTLATCH_SETTINGS or\n"
           "                      $XDG_CONFIG_HOME/nightlatch/settings.json)\n"
           "  --log FILE          also write the debug log to FILE\n"
           "  --seed N            seed of the random numbers (default: from the clock)\n"
           "  --width N           window width in pixels (default 1280)\n"
           "  --height N          window height in pixels (default 720)\n"
           "  --fullscreen        full screen at the desktop's resolution\n"
           "  --quality N         starting graphics quality: 0 low, 1 medium (default), 2 high\n"
           "  --headless          run the game loop with no window and no sound device; without\n"
           "                      --frames until the game quits or is stopped (Ctrl+C, SIGTERM),\n"
           "                      its recording, trace and settings written out either way\n"
           "  --autoplay          the bot plays the house (its stick, look and buttons), to watch\n"
           "  --frames N          run N frames, then exit (fixed 1/60 s steps)\n"
           "  --screenshot FILE   with --frames N: draw N frames, write the last as a PNG, exit\n"
           "  --check-scene FILE  check a scene file and list unset references; exit 1 on errors\n"
           "  --map FILE          draw the scene from above (walls, doors, hiding places, traps,\n"
           "                      patrol rounds, items, the start) into the PNG FILE and exit\n"
           "  --layout N          use the house's item layout N (1 to 5); later games rotate on from it\n"
           "  --help              show this text\n" +
           replayUsage();
}

std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        // Parsing goes on after --help, so a bad flag further along still makes the whole call
        // fail.
        if (flag == "--help" || flag == "-h") {
            cl.help = true;
        } else if (flag == "--headless") {
            cl.headless = true;
        } else if (flag == "--autoplay") {
            cl.autoplay = true;
        } else if (flag == "--fullscreen") {
            cl.fullscreen = true;
        } else if (auto replay = parseReplayFlag(flag, argc, argv, i, cl.replay, error)) {
            // The outer optional says whether the flag was a replay flag at all, the inner bool
            // whether its value was good. An empty outer one falls through to the next branch.
            if (!*replay)
                return std::nullopt;
        } else if (takesValue(flag)) {
            if (i + 1 >= argc) {
                error = std::string(flag) + " needs a value";
                return std::nullopt;
            }
            // The next argument is taken whatever it looks like: "--log --headless" logs to a file
            // called "--headless" and does not switch headless on. The increment keeps the loop
            // from reading the value as a flag.
            if (!parseValue(flag, argv[++i], cl, error))
                return std::nullopt;
        } else {
            error = "unknown flag \"" + std::string(flag) + "\" (see --help)";
            return std::nullopt;
        }
    }
    if (!checkCombination(cl, error))
        return std::nullopt;
    return cl;
}

} // namespace nl
