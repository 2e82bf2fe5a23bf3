#pragma once
// The command-line flags of the nightlatch executable.
#include "platform/replay/ReplaySession.h"

#include <cstdint>
#include <optional>
#include <string>

namespace nl {

struct CommandLine {
    std::string scene; // scene file to start; empty: the menu scene
    std::string settingsFile; // empty: NIGHTLATCH_SETTINGS or the user's config folder
    std::string logFile;
    std::string checkScene;     // lint this scene file and exit
    std::string screenshotFile; // write the last of --frames frames here and exit
    std::string mapFile;        // draw the scene from above into this PNG and exit
    std::optional<uint64_t> seed; // none: seeded from the clock
    bool headless = false;
    bool autoplay = false; // the bot plays the house
    bool fullscreen = false;
    int width = 1280; // window size in screen coordinates, 1..16384
    int height = 720;
    int frames = -1;  // frames to run; -1: until quit
    int quality = -1; // starting graphics quality level 0..2; -1: the engine default
    int layout = 0;   // house item layout 1..5 for this run; 0: the stored rotation
    bool help = false;
    ReplayOptions replay; // --record, --replay, --continue, --trace, --watch
};

/// Parses argv; on a bad flag, value or combination returns nothing and sets `error` to a
/// clear message.
std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error);
/// The --help text.
std::string usage();

} // namespace nl
