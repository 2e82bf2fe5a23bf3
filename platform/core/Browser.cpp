#include "platform/core/Browser.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <thread>

extern char** environ;

namespace nl {
namespace {

bool isUnsafeChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
}

bool hasWebScheme(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// Why `url` may not be opened; nullptr when it may.
const char* refusal(const std::string& url, const std::vector<std::string>& allowed) {
    if (!hasWebScheme(url))
        return "only http:// and https:// addresses are opened";
    if (std::any_of(url.begin(), url.end(), isUnsafeChar))
        return "it contains whitespace or control characters";
    if (std::find(allowed.begin(), allowed.end(), url) == allowed.end())
        return "it is not one of the build's allowed addresses";
    return nullptr;
}

// The address as it may appear in one log line.
std::string printable(std::string url) {
    for (char& c : url)
        if (c != ' ' && isUnsafeChar(c))
            c = '?';
    return url;
}

#ifdef __EMSCRIPTEN__
// In the page the browser itself opens the address, in a new tab (the page's nlOpenLink).
bool startBrowser(const std::string& url, Log&) {
    EM_ASM({ Module.nlOpenLink(UTF8ToString($0)); }, url.c_str());
    return true;
}
#else
bool startBrowser(const std::string& url, Log& log) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int err = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (err != 0) {
        log.warning("cannot start xdg-open for \"" + url +
                    "\": " + std::error_code(err, std::generic_category()).message());
        return false;
    }
    // xdg-open may run as long as the browser does: reap it on a thread of its own, so the game
    // thread never blocks and no zombie is left behind.
    std::thread([pid] {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
#endif

} // namespace

bool isOpenableUrl(const std::string& url, const std::vector<std::string>& allowed) {
    return refusal(url, allowed) == nullptr;
}

bool openUrl(const std::string& url, const std::vector<std::string>& allowed, Log& log) {
    if (const char* why = refusal(url, allowed)) {
        log.warning("not opening web address \"" + printable(url) + "\": " + why);
        return false;
    }
    return startBrowser(url, log);
}

} // namespace nl
