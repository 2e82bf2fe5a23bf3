/*
 * Runs checkRunPaths against real files in a temporary folder, because links, folders and devices
 * have to exist for the check to tell them apart. Each case pairs a command line and a settings
 * path with part of the message expected.
 */
#include "app/RunPaths.h"

#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace nl {
namespace {

namespace fs = std::filesystem;

class RunPathsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so afterwards `pattern` holds the name of the folder
        // it made.
        std::string pattern = (fs::temp_directory_path() / "nl-paths-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        std::ofstream(dir_ / "a.nlrec") << "recorded";
        fs::create_symlink(dir_ / "a.nlrec", dir_ / "link.nlrec");
        fs::create_hard_link(dir_ / "a.nlrec", dir_ / "hard.nlrec");
        fs::create_directory(dir_ / "folder");
        // Relative names are read from the test's folder.
        old_ = fs::current_path();
        fs::current_path(dir_);
    }
    void TearDown() override {
        // Leaves the folder before deleting it, and gives later tests their working directory
        // back.
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    fs::path dir_, old_;
};

TEST_F(RunPathsTest, OutputsNeedTheirFolderAndAFileOfTheirOwn) {
    struct Case {
        const char* what;
        CommandLine cl;
        std::string settings;
        const char* message; // "" when the paths are fine
    };
    auto with = [](auto set) {
        CommandLine cl;
        set(cl);
        return cl;
    };
    const Case cases[] = {
        {"plain", with([](CommandLine& c) { c.replay.recordFile = "new.nlrec"; }), "s.json", ""},
        {"missing folder", with([](CommandLine& c) { c.replay.recordFile = "no/dir/x.nlrec"; }),
         "", "the folder no/dir does not exist"},
        {"a folder", with([](CommandLine& c) { c.mapFile = "folder"; }), "", "is a folder"},
        {"record over replay", with([](CommandLine& c) {
             c.replay.replayFile = "a.nlrec";
             // The two spellings differ as text but lead to one file, so comparing strings would
             // miss the clash.
             c.replay.recordFile = "./a.nlrec";
         }), "", "is the file --replay reads"},
        {"through a link", with([](CommandLine& c) {
             c.replay.replayFile = "a.nlrec";
             // SetUp made this a symbolic link to a.nlrec, so recording to it would overwrite the
             // replay being read.
             c.replay.recordFile = "link.nlrec";
         }), "", "is the file --replay reads"},
        {"hard link", with([](CommandLine& c) {
             // There is no link to resolve here: both names are equal entries for one file, which
             // only the file's own identity shows.
             c.replay.replayFile = "hard.nlrec";
             c.replay.recordFile = "a.nlrec";
         }), "", "is the file --replay reads"},
        {"trace on record", with([](CommandLine& c) {
             c.replay.recordFile = "x.nlrec";
             // x.nlrec does not exist yet, so the match must come from the path alone:
             // folder/../x.nlrec reduces to x.nlrec.
             c.replay.traceFile = "folder/../x.nlrec";
         }), "", "--record and --trace name the same file"},
        {"log on settings", with([](CommandLine& c) { c.logFile = "s.json"; }), "./s.json",
         "--log and the settings file name the same file"},
        {"scene as log", with([](CommandLine& c) {
             c.scene = "a.nlrec";
             c.logFile = "a.nlrec";
         }), "", "is the file --scene reads"},
        {"devices are shared", with([](CommandLine& c) {
             // /dev/null discards what is written, so two outputs sharing it overwrite nothing.
             c.logFile = "/dev/null";
             c.replay.traceFile = "/dev/null";
         }), "", ""},
    };
    for (const Case& c : cases) {
        const auto problem = checkRunPaths(c.cl, c.settings, true);
        if (!*c.message)
            EXPECT_FALSE(problem) << c.what << ": " << *problem;
        else
            EXPECT_NE(problem.value_or("").find(c.message), std::string::npos)
                << c.what << ": " << problem.value_or("no problem found");
    }
    // The "missing folder" case named no/dir; the check may report it but must not create it.
    EXPECT_FALSE(fs::exists("no")) << "no folder is made";
}

TEST_F(RunPathsTest, OnlyANamedSettingsFileNeedsItsFolder) {
    const CommandLine cl;
    // SetUp makes no nightlatch folder and the two calls differ only in the last argument, so that
    // flag alone decides whether the missing folder is a problem.
    EXPECT_TRUE(checkRunPaths(cl, "nightlatch/settings.json", true));
    EXPECT_FALSE(checkRunPaths(cl, "nightlatch/settings.json", false));
}

} // namespace
} // namespace nl
