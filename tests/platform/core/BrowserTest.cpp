/*
 * Checks which addresses isOpenableUrl accepts and what openUrl hands to the opener, without
 * starting a real browser. The fixture can put a script named xdg-open first on PATH that writes
 * its argument to a temporary folder, and it collects the log's warnings. PATH belongs to the
 * whole process, so SetUp keeps the old value and TearDown puts it back.
 */
#include "platform/core/Browser.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace nl {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kAllowed = {
    "https://videos.example.com/channel/nightlatch",
    "http://chat.example.org/invite/abc",
    // Entries the build should never list, to show that the list alone is not enough.
    "javascript:alert(1)",
    "file:///etc/passwd",
    "ftp://example.com/",
    "https://x y",
    "https://example.com/\tx",
};

// An address must pass the checks on its form and also equal a list entry in full. The entry with
// a blank added and the one ending in "other" show that a shared beginning is not enough.
TEST(BrowserTest, OnlyListedWebAddressesWithoutBlanksAreOpenable) {
    struct Case {
        const char* url;
        bool openable;
    };
    const Case cases[] = {
        {"https://videos.example.com/channel/nightlatch", true},
        {"http://chat.example.org/invite/abc", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com/", false},
        {"https://x y", false},
        {"https://example.com/\tx", false},
        {"https://videos.example.com/channel/nightlatch ", false},
        {"https://videos.example.com/channel/other", false},
        {"https://evil.example.net/", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isOpenableUrl(c.url, kAllowed), c.openable) << '"' << c.url << '"';
}

class BrowserLaunchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the string must be writable and holds the
        // real folder name only after the call.
        std::string pattern = (fs::temp_directory_path() / "nl-browser-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        const char* path = std::getenv("PATH");
        // getenv returns null for an unset variable, from which a std::string must not be built.
        oldPath_ = path ? path : "";
        log_.setStderrLevel(LogLevel::Error);
        log_.addSink([this](LogLevel level, std::string_view line) {
            // The line is a view, so it is copied into the vector to outlive this call.
            if (level == LogLevel::Warning)
                warnings_.emplace_back(line);
        });
    }
    void TearDown() override {
        ::setenv("PATH", oldPath_.c_str(), 1);
        fs::remove_all(dir_);
    }
    // Puts a stand-in xdg-open first on PATH that records its one argument.
    void installFakeOpener() {
        const fs::path script = dir_ / "xdg-open";
        // Writes to arg.tmp first and then renames it, so a test waiting for the file "arg" never
        // finds it half written. printf '%s' adds no newline, which lets the text be compared
        // exactly.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << (dir_ / "arg.tmp").string()
                              << "\"\nmv \"" << (dir_ / "arg.tmp").string() << "\" \""
                              << recorded().string() << "\"\n";
        // Without the execute permission the script could not be started through PATH.
        fs::permissions(script, fs::perms::owner_all);
        ::setenv("PATH", (dir_.string() + ":" + oldPath_).c_str(), 1);
    }
    fs::path recorded() const { return dir_ / "arg"; }

    fs::path dir_;
    std::string oldPath_;
    Log log_;
    std::vector<std::string> warnings_;
};

TEST_F(BrowserLaunchTest, RefusedAddressWarnsAndStartsNothing) {
    installFakeOpener();
    EXPECT_FALSE(openUrl("javascript:alert(1)", kAllowed, log_));
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("javascript:alert(1)"), std::string::npos) << warnings_[0];
    EXPECT_FALSE(fs::exists(recorded()));
}

TEST_F(BrowserLaunchTest, AllowedAddressReachesTheOpenerAsOneUntouchedArgument) {
    installFakeOpener();
    // A shell would run the command substitution and create the file.
    const fs::path witness = dir_ / "pwned";
    // Holds characters a shell would act on: &, ;, $( ) and backticks. ${IFS} stands in for a
    // blank, because an address containing a real one is refused.
    const std::string url =
        "https://example.com/?a=1&b=$(touch${IFS}" + witness.string() + ");c=`id`";
    ASSERT_TRUE(openUrl(url, {url}, log_));
    // The opener runs on its own; give it up to ten seconds to record what it was given.
    for (int wait = 0; wait < 1000 && !fs::exists(recorded()); ++wait)
        ::usleep(10000);
    std::stringstream text;
    text << std::ifstream(recorded()).rdbuf();
    EXPECT_EQ(text.str(), url);
    EXPECT_FALSE(fs::exists(witness));
    EXPECT_TRUE(warnings_.empty());
}

// PATH holds only the empty temporary folder, so no xdg-open can be found. openUrl must know that
// the start failed before it returns.
TEST_F(BrowserLaunchTest, MissingOpenerWarns) {
    ::setenv("PATH", dir_.c_str(), 1);
    EXPECT_FALSE(openUrl(kAllowed[0], kAllowed, log_));
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("xdg-open"), std::string::npos) << warnings_[0];
}

} // namespace
} // namespace nl
