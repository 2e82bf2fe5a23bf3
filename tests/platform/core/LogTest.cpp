/*
 * Checks where the log's lines go: to sinks, to the list of recent lines, and to stderr. Stderr is
 * read by swapping the buffer of std::cerr for a string while a StderrCapture lives.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace nl {
namespace {

// Captures what the log prints on stderr while it lives.
struct StderrCapture {
    // rdbuf(new) installs the new buffer and returns the one before it, which is kept for the
    // destructor.
    StderrCapture() : old(std::cerr.rdbuf(text.rdbuf())) {}
    // Runs before text is destroyed, so std::cerr is never left pointing at a dead buffer.
    ~StderrCapture() { std::cerr.rdbuf(old); }
    // Must stay declared above old, whose initialiser already uses it.
    std::ostringstream text;
    std::streambuf* old;
};

TEST(Log, ChannelLinesReachSinksAndRecentLinesButStderrOnlyWhenShownThere) {
    Log log;
    std::vector<std::string> heard;
    log.addSink([&](LogLevel level, std::string_view line) {
        heard.push_back(std::string(logLevelName(level)) + " " + std::string(line));
    });
    StderrCapture err;
    log.channel("ghost", "hit");
    EXPECT_EQ(err.text.str(), "");
    log.showChannelOnStderr("ghost", true);
    log.channel("ghost", "lol");
    log.channel("other", "quiet");
    log.showChannelOnStderr("ghost", false);
    log.channel("ghost", "hit");
    log.info("plain");
    // Only "lol" was sent while the ghost channel was shown; info needs no such switch.
    EXPECT_EQ(err.text.str(), "[debug] ghost: lol\n[info] plain\n");
    EXPECT_EQ(heard, (std::vector<std::string>{"debug ghost: hit", "debug ghost: lol",
                                               "debug other: quiet", "debug ghost: hit",
                                               "info plain"}));
    ASSERT_EQ(log.recent().size(), 5u);
    EXPECT_EQ(log.recent().back(), "plain");
}

TEST(Log, RecentLinesKeepOnlyTheNewest) {
    Log log;
    StderrCapture err;
    // Sends five lines too many, so 0 to 4 drop out and 5 becomes the oldest.
    for (size_t i = 0; i < Log::kRecentLines + 5; ++i)
        log.channel("ghost", std::to_string(i));
    ASSERT_EQ(log.recent().size(), Log::kRecentLines);
    EXPECT_EQ(log.recent().front(), "ghost: 5");
}

} // namespace
} // namespace nl
