/*
 * Checks which command lines parseCommandLine accepts, and that its error names the flag at fault
 * when it refuses one.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nl {
namespace {

// Parses `args` as the words after the program's name; the error, or "" when it parses.
std::string parseError(std::vector<std::string> args) {
    args.insert(args.begin(), "nightlatch");
    std::vector<char*> argv;
    // Pointers are taken only after the insertion above, which moves the strings and would leave
    // earlier ones stale.
    for (std::string& a : args)
        argv.push_back(a.data());
    std::string error;
    const auto cl = parseCommandLine(static_cast<int>(argv.size()), argv.data(), error);
    // Each use of this helper also checks that a result and an error exclude each other.
    EXPECT_EQ(cl.has_value(), error.empty()) << error;
    return error;
}

TEST(CommandLine, AnEmptyFileNameIsAnErrorNotAFlagLeftOut) {
    for (const char* flag : {"--scene", "--check-scene", "--settings", "--log", "--screenshot",
                             "--map", "--record", "--replay", "--trace"}) {
        const std::string error = parseError({flag, ""});
        EXPECT_NE(error.find(std::string(flag) + " needs a file name"), std::string::npos)
            << flag << ": " << error;
    }
}

TEST(CommandLine, AReplayRefusesEveryFlagItDoesNotUse) {
    const std::vector<std::vector<std::string>> refused = {
        {"--seed", "0"}, {"--seed", "5"},         {"--layout", "2"}, {"--settings", "s.json"},
        {"--scene", "x.json"}, {"--quality", "1"}, {"--autoplay"}};
    for (std::vector<std::string> args : refused) {
        const std::string flag = args.front();
        // The flag goes behind an otherwise complete replay command, so the error has to name it
        // and not something else.
        args.insert(args.begin(), {"--headless", "--replay", "a.nlrec"});
        const std::string error = parseError(args);
        EXPECT_NE(error.find(flag), std::string::npos) << flag << ": " << error;
    }
    // --autoplay, refused in the headless replay above, is accepted here together with --continue.
    EXPECT_EQ(parseError({"--replay", "a.nlrec", "--continue", "--autoplay", "--frames", "9"}), "");
}

TEST(CommandLine, TheSeedCountsAsGivenEvenWhenZero) {
    std::string error;
    std::vector<std::string> args = {"nightlatch", "--seed", "0"};
    std::vector<char*> argv = {args[0].data(), args[1].data(), args[2].data()};
    const auto cl = parseCommandLine(3, argv.data(), error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->seed, 0u);
    // Without the flag the seed stays empty, which keeps "not given" apart from a given 0.
    EXPECT_FALSE(parseCommandLine(1, argv.data(), error)->seed);
}

} // namespace
} // namespace nl
