#include "app/CommandLine.h"

#include <charconv>
#include <string_view>

namespace nl {
namespace {

template <class T> bool parseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

} // namespace

std::string usage() {
    return "Usage: nightlatch [options]\n"
           "  --scene FILE        scene file to start (default: the menu scene)\n"
           "  --settings FILE     settings file (default: $NIGHTLATCH_SETTINGS or\n"
           "                      $XDG_CONFIG_HOME/nightlatch/settings.json)\n"
           "  --log FILE          also write the debug log to FILE\n"
           "  --seed N            seed of the random numbers (default: from the clock)\n"
           "  --headless          run the game loop with no window and no sound device\n"
           "  --frames N          run N frames, then exit\n"
           "  --check-scene FILE  check a scene file and list unset references; exit 1 on errors\n"
           "  --help              show this text\n";
}

std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                error = std::string(flag) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        const char* v = nullptr;
        if (flag == "--help" || flag == "-h") {
            cl.help = true;
        } else if (flag == "--headless") {
            cl.headless = true;
        } else if (flag == "--scene" || flag == "--settings" || flag == "--log" ||
                   flag == "--check-scene") {
            if (!(v = value()))
                return std::nullopt;
            std::string& target = flag == "--scene"      ? cl.scene
                                  : flag == "--settings" ? cl.settingsFile
                                  : flag == "--log"      ? cl.logFile
                                                         : cl.checkScene;
            target = v;
        } else if (flag == "--frames") {
            if (!(v = value()))
                return std::nullopt;
            if (!parseNumber(std::string_view(v), cl.frames) || cl.frames < 0) {
                error = "--frames needs a whole number of 0 or more, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
        } else if (flag == "--seed") {
            if (!(v = value()))
                return std::nullopt;
            if (!parseNumber(std::string_view(v), cl.seed)) {
                error = "--seed needs a whole number of 0 or more, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown flag \"" + std::string(flag) + "\" (see --help)";
            return std::nullopt;
        }
    }
    return cl;
}

} // namespace nl
