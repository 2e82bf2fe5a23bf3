/*
 * Drives a store of integer and float settings, kept in one JSON file, against real files in a
 * temporary folder made afresh for each fixture test. The fixture supplies the path and collects
 * logged warnings, so a test can check the values, the bytes on disk and how often the store
 * complained. A common pattern is to fill a store in an inner scope, let its destructor save
 * whatever was not flushed, then open a second store on the same path or read the raw file. The
 * tests on killed writers and on shared files fork real processes, which meet only through the
 * file. The last test needs no file and checks how the path is chosen from a flag and the
 * environment.
 */
#include "platform/core/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <sstream>

namespace nl {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact for comparisons. A path that cannot be opened gives an empty
// string, the same result as an empty file.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces any earlier content. The temporary stream is destroyed at the end of the statement, so
// the text is flushed and closed before a store opens the file.
void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so it needs a mutable string, and dir_ may
        // only be taken from it after the call.
        std::string pattern = (fs::temp_directory_path() / "nl-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        log_.setStderrLevel(LogLevel::Error);
        // Only warnings are collected, so the counts in the tests ignore other levels. The line
        // arrives as a view and is copied into an owned string, because tests read it long after
        // the log call.
        log_.addSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning)
                warnings_.emplace_back(line);
        });
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string file() const { return (dir_ / "settings.json").string(); }

    fs::path dir_;
    Log log_;
    std::vector<std::string> warnings_;
};

TEST_F(SettingsStoreTest, ValuesSurviveANewInstance) {
    {
        // There is no flush in this scope: the values reach the file only because the store saves
        // when it is destroyed.
        SettingsStore store(file(), log_);
        store.setInt("Difficulty", 2);
        store.setInt("Nos", -7);
        store.setFloat("sens", 0.15f);
    }
    SettingsStore store(file(), log_);
    EXPECT_EQ(store.getInt("Difficulty"), 2);
    EXPECT_EQ(store.getInt("Nos"), -7);
    EXPECT_EQ(store.getFloat("sens"), 0.15f);
    EXPECT_TRUE(warnings_.empty());
    // The trailing newline in the search text matters: it rules out extra digits such as
    // 0.15000001, and also a comma after the value.
    EXPECT_NE(readText(file()).find("\"sens\": 0.15\n"), std::string::npos)
        << "floats are written shortest";
}

TEST_F(SettingsStoreTest, MissingFileIsEmptyAndOnlyTheDefaultLocationMakesItsFolder) {
    const std::string nested = (dir_ / "a" / "b" / "settings.json").string();
    {
        // Without the third argument the path counts as one the user named, so the two missing
        // folder levels make the write fail instead of being created.
        SettingsStore named(nested, log_);
        EXPECT_FALSE(named.hasKey("Difficulty"));
        EXPECT_EQ(named.getInt("Difficulty"), 0);
        EXPECT_EQ(named.getFloat("sens"), 0.f);
        EXPECT_EQ(named.getFloat("sens", 0.15f), 0.15f);
        named.setInt("KX", 1);
        named.flush();
        EXPECT_FALSE(fs::exists(dir_ / "a")) << "a folder the user named is never made";
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_NE(warnings_[0].find(nested), std::string::npos) << warnings_[0];
    }
    // Cleared after the scope ends, so anything logged by the destructor of the first store is not
    // counted against the second.
    warnings_.clear();
    // With true as the third argument the store may create the missing folders, but only once
    // there is a change to write.
    SettingsStore store(nested, log_, true);
    store.flush();
    EXPECT_FALSE(fs::exists(nested)) << "nothing was written, so nothing is created";
    store.setInt("KX", 1);
    store.flush();
    EXPECT_EQ(SettingsStore(nested, log_).getInt("KX"), 1);
    EXPECT_TRUE(warnings_.empty());
}

// A key holds one type at a time. Reading it as the other type gives the caller's fallback, or
// zero without one, and a write of the other type replaces the old entry in memory and in the
// file.
TEST_F(SettingsStoreTest, KeysAreTypedAndRetypedByWrites) {
    SettingsStore store(file(), log_);
    store.setInt("k", 3);
    EXPECT_EQ(store.getInt("k"), 3);
    EXPECT_EQ(store.getFloat("k"), 0.f);
    EXPECT_EQ(store.getFloat("k", 7.5f), 7.5f);
    store.setFloat("k", 1.5f);
    EXPECT_EQ(store.getInt("k"), 0);
    EXPECT_EQ(store.getFloat("k", 7.5f), 1.5f);
    store.flush();
    SettingsStore reloaded(file(), log_);
    EXPECT_EQ(reloaded.getInt("k"), 0);
    EXPECT_EQ(reloaded.getFloat("k"), 1.5f);
    // Matches only an object whose entries start on a new line, so an empty {} on one line would
    // still pass.
    EXPECT_EQ(readText(file()).find("\"ints\": {\n"), std::string::npos)
        << "no stale integer entry";
}

TEST_F(SettingsStoreTest, FloatsRoundTripBitForBit) {
    // Covers the awkward ends of the range: a fraction with no short decimal form, negative zero,
    // the smallest normal and denormal values, and both extremes.
    const float values[] = {0.15f,
                            1.f / 3.f,
                            -0.f,
                            1e-7f,
                            123456.789f,
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::max()};
    {
        SettingsStore store(file(), log_);
        store.setFloat("zero", 0.f);
        for (size_t i = 0; i < std::size(values); ++i)
            store.setFloat(std::to_string(i), values[i]);
    }
    SettingsStore store(file(), log_);
    // Bits are compared because == treats -0.0 and 0.0 as equal and would hide a lost sign.
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(store.getFloat(std::to_string(i))),
                  std::bit_cast<uint32_t>(values[i]))
            << values[i];
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SettingsStoreTest, FlushWritesOnlyAfterAChange) {
    SettingsStore store(file(), log_);
    store.setInt("Music", 1);
    store.setFloat("sens", -0.f);
    store.flush();
    // Deleting the file makes writes visible: it can only reappear if a later flush really writes.
    fs::remove(file());
    store.setInt("Music", 1);
    store.setFloat("sens", -0.f);
    store.flush();
    EXPECT_FALSE(fs::exists(file())) << "rewriting equal values is no change";
    // The two zeros are equal under ==, so the store has to tell them apart in some other way for
    // this change to be noticed.
    store.setFloat("sens", 0.f);
    store.flush();
    EXPECT_TRUE(fs::exists(file())) << "0.0 over -0.0 is a change";
}

// JSON numbers cannot express NaN or infinity. Each attempt is refused with its own warning and
// the earlier value stays.
TEST_F(SettingsStoreTest, NonFiniteFloatsAreRefused) {
    SettingsStore store(file(), log_);
    store.setFloat("sens", 0.2f);
    store.setFloat("sens", std::numeric_limits<float>::quiet_NaN());
    store.setFloat("sens", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.getFloat("sens"), 0.2f);
    ASSERT_EQ(warnings_.size(), 2u);
    EXPECT_NE(warnings_[0].find("\"sens\""), std::string::npos) << warnings_[0];
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The text ends at its first zero byte.
struct CorruptCase {
    const char* name;
    const char* text;
};

class CorruptSettingsTest : public SettingsStoreTest,
                            public ::testing::WithParamInterface<CorruptCase> {};

// Loading sets the bad content aside unchanged under .corrupt and starts empty. The store stays
// usable, so the value set afterwards is saved on destruction and the next load adds no second
// warning.
TEST_P(CorruptSettingsTest, StartsEmptyKeepsABackupAndWarnsOnce) {
    writeText(file(), GetParam().text);
    {
        SettingsStore store(file(), log_);
        EXPECT_FALSE(store.hasKey("Difficulty"));
        EXPECT_EQ(store.getInt("Difficulty"), 0);
        EXPECT_EQ(store.getFloat("sens", 0.5f), 0.5f);
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_NE(warnings_[0].find(file()), std::string::npos) << warnings_[0];
        EXPECT_EQ(readText(file() + ".corrupt"), GetParam().text);
        store.setInt("Difficulty", 3);
    }
    SettingsStore store(file(), log_);
    EXPECT_EQ(store.getInt("Difficulty"), 3);
    EXPECT_EQ(warnings_.size(), 1u) << "the rewritten file loads cleanly";
}

// The inputs range from plain garbage to valid JSON of the wrong shape or version. The first
// literal is split because a hex escape takes in every hex digit that follows, and the E of ELF
// would join \x7f. In floatOverflow, 1e99 is far beyond the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CorruptSettingsTest,
    ::testing::Values(CorruptCase{"garbage", "\x7f"
                                             "ELF\x01\x02 not json"},
                      CorruptCase{"truncated", R"({"version":1,"ints":{"Difficulty":2)"},
                      CorruptCase{"empty", ""}, CorruptCase{"array", "[1,2,3]"},
                      CorruptCase{"intsNotObject", R"({"version":1,"ints":"Difficulty"})"},
                      CorruptCase{"noVersion", R"({"ints":{"Difficulty":2}})"},
                      CorruptCase{"futureVersion", R"({"version":2,"ints":{"Difficulty":2}})"},
                      CorruptCase{"floatOverflow", R"({"version":1,"floats":{"sens":1e99}})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, RepeatedCorruptionKeepsEveryBackup) {
    writeText(file(), "first");
    // The temporary store loads, backs up "first", takes the value and saves, all before the next
    // statement puts "second" in its place.
    SettingsStore(file(), log_).setInt("a", 1);
    writeText(file(), "second");
    SettingsStore store(file(), log_);
    EXPECT_EQ(readText(file() + ".corrupt"), "first");
    EXPECT_EQ(readText(file() + ".corrupt.1"), "second");
}

// Damage in single entries costs only those entries. A whole number is accepted as a float (3
// becomes 3.0), but 0.5 is no integer and 10000000000 exceeds the int limit of 2147483647. When
// "both" appears in the two sections, the integer is kept and the float is dropped.
TEST_F(SettingsStoreTest, BadEntriesAreDroppedOneByOneAndTheRestKept) {
    const std::string original = R"({"version":1,
        "ints":{"Difficulty":2,"Nos":"yes","Huge":10000000000,"Half":0.5,"both":1},
        "floats":{"sens":0.15,"list":[1],"whole":3,"both":2.5},
        "strings":{"name":"x"}})";
    writeText(file(), original);
    {
        SettingsStore store(file(), log_);
        EXPECT_EQ(store.getInt("Difficulty"), 2);
        EXPECT_EQ(store.getFloat("sens"), 0.15f);
        EXPECT_EQ(store.getFloat("whole"), 3.f);
        EXPECT_EQ(store.getInt("both"), 1);
        for (const char* key : {"Nos", "Huge", "Half", "list"})
            EXPECT_FALSE(store.hasKey(key)) << key;
        const std::string named[] = {"\"Nos\"",  "\"Huge\"", "\"Half\"",
                                     "\"list\"", "\"both\"", "\"strings\""};
        // The exact count, together with one match per quoted name below, shows that each dropped
        // item is reported once and nothing else is.
        ASSERT_EQ(warnings_.size(), std::size(named));
        for (const std::string& warning : warnings_)
            EXPECT_NE(warning.find(file()), std::string::npos) << warning;
        for (const std::string& name : named)
            EXPECT_EQ(std::count_if(
                          warnings_.begin(), warnings_.end(),
                          [&](const std::string& w) { return w.find(name) != std::string::npos; }),
                      1)
                << name;
        // The backup holds the complete original, including the entries that were kept, because
        // the cleaned file replaces it.
        EXPECT_EQ(readText(file() + ".corrupt"), original);
    }
    // No setter was called on the first store, so a quiet second load means that dropping entries
    // alone is enough to cause a rewrite.
    warnings_.clear();
    SettingsStore store(file(), log_);
    EXPECT_TRUE(warnings_.empty()) << "the cleaned file was written back";
    EXPECT_EQ(store.getInt("Difficulty"), 2);
}

TEST_F(SettingsStoreTest, WriteFailureKeepsValuesWarnsOnceAndRetries) {
    // A regular file in the place of a folder makes every open below it fail, even for root, which
    // permission bits would not.
    const fs::path blocker = dir_ / "blocker";
    writeText(blocker, "a file where the directory should be");
    const std::string path = (blocker / "settings.json").string();
    {
        SettingsStore store(path, log_);
        store.setInt("Difficulty", 4);
        // Each flush finds the change still unsaved, yet only the first failure is reported;
        // otherwise a lasting fault would log on every frame.
        for (int frame = 0; frame < 3; ++frame)
            store.flush();
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_NE(warnings_[0].find(path), std::string::npos) << warnings_[0];
        EXPECT_EQ(store.getInt("Difficulty"), 4);
        fs::remove(blocker);
        fs::create_directory(blocker);
        // Nothing was set since the failures, so this write succeeds only if a failed flush leaves
        // the change pending.
        store.flush();
    }
    EXPECT_EQ(SettingsStore(path, log_).getInt("Difficulty"), 4);
    EXPECT_EQ(warnings_.size(), 1u);
}

// Runs in a forked child until it is killed: a game that writes settings every frame.
[[noreturn]] void writeForever(const std::string& path) {
    // The child uses a log of its own, without the fixture's sink.
    Log log;
    log.setStderrLevel(LogLevel::Error);
    SettingsStore store(path, log);
    // Counting resumes from the value on disk, so each round builds on the file left by the
    // previous kill.
    for (int i = store.getInt("counter") + 1;; ++i) {
        store.setInt("counter", i);
        // The two values are changed together before each flush. A file where half is not counter
        // times 0.5 would therefore mix two writes.
        store.setFloat("half", static_cast<float>(i) * 0.5f);
        store.flush();
    }
}

TEST_F(SettingsStoreTest, KillDuringWritesAlwaysLeavesALoadableFile) {
    // The fixed seed repeats the same delays, from 200 to 15199 microseconds, though where in a
    // write the kill lands still varies.
    std::mt19937 random(20240611);
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            writeForever(file());
        // Let the first child write at least once so every later round has a file to break.
        for (int wait = 0; round == 0 && !fs::exists(file()) && wait < 10000; ++wait)
            ::usleep(1000);
        ::usleep(200 + random() % 15000);
        ::kill(child, SIGKILL);
        int status = 0;
        // The child must be reaped before the store is opened, so that its writer has ended and
        // its temporary file counts as abandoned.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Fails if the child exited by itself, since the round would then have tested no kill.
        ASSERT_TRUE(WIFSIGNALED(status));
        SettingsStore store(file(), log_);
        // The message is evaluated only when the assertion fails, so warnings_[0] is not touched
        // while the list is empty.
        ASSERT_TRUE(warnings_.empty()) << "round " << round << ": " << warnings_[0];
        ASSERT_TRUE(store.hasKey("counter"));
        EXPECT_EQ(store.getFloat("half"), static_cast<float>(store.getInt("counter")) * 0.5f);
    }
    // Kills inside a write leave temporary files; loading the store clears them away.
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos)
            << entry.path();
}

// Games open at once on one file: each writes keys of its own, one flush per key, all starting
// together; no game's key may be lost to another's write.
TEST_F(SettingsStoreTest, GamesSharingTheFileKeepEachOthersChanges) {
    for (const int writers : {2, 4}) {
        fs::remove(file());
        // The pipe is a starting gate. A read returns 0 only when every write end is closed, so
        // each child closes its inherited copy and the parent closes its own after the last fork,
        // releasing all children together.
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> children;
        for (int w = 0; w < writers; ++w) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(gate[1]);
                char go;
                const bool started = ::read(gate[0], &go, 1) == 0; // the gate closes
                Log log;
                SettingsStore store(file(), log);
                for (int k = 0; k < 20 && started; ++k) {
                    // Keys look like w0.0 or w3.19, so no two writers share one and any missing
                    // key is a lost update.
                    store.setInt("w" + std::to_string(w) + "." + std::to_string(k), k);
                    // The child leaves through _exit, which runs no destructors, so this flush is
                    // its only way to save.
                    store.flush();
                }
                ::_exit(0);
            }
            children.push_back(child);
        }
        ::close(gate[0]);
        ::close(gate[1]);
        for (const pid_t child : children)
            ASSERT_EQ(::waitpid(child, nullptr, 0), child);
        SettingsStore store(file(), log_);
        // Two writers must leave 40 keys and four must leave 80.
        EXPECT_EQ(store.values().size(), static_cast<size_t>(writers * 20)) << writers << " writers";
    }
    EXPECT_TRUE(warnings_.empty());
}

// The reader refuses a file over 1 MB, so a write never makes one: a key too long to be a
// setting is refused at once, and a file grown too large from many keys is not written.
TEST_F(SettingsStoreTest, NothingIsWrittenThatCouldNotBeReadBack) {
    {
        SettingsStore store(file(), log_);
        store.setInt("Difficulty", 3);
        // The limit on keys is 1024 bytes: this one and the 1025-byte key below are refused with a
        // warning each, while the key of exactly 1024 is accepted and survives the reload.
        store.setInt(std::string(1 << 20, 'k'), 1);
        store.setFloat(std::string(1025, 'k'), 1.f);
        EXPECT_EQ(store.values().size(), 1u);
        store.setInt(std::string(1024, 'k'), 1);
    }
    EXPECT_EQ(warnings_.size(), 2u);
    SettingsStore store(file(), log_);
    EXPECT_EQ(store.getInt("Difficulty"), 3);
    EXPECT_EQ(store.getInt(std::string(1024, 'k')), 1);
    // Each key has at least 1001 bytes and is accepted by itself, but 1100 of them come to at
    // least 1101100 bytes, already over the 1048576 of 1 MB.
    for (int k = 0; k < 1100; ++k)
        store.setInt(std::to_string(k) + std::string(1000, 'k'), k);
    warnings_.clear();
    store.flush();
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("larger than 1 MB"), std::string::npos) << warnings_[0];
    // The first store still holds the unsaved keys, so this second one shows what is really on
    // disk.
    EXPECT_EQ(SettingsStore(file(), log_).getInt("Difficulty"), 3) << "the file is as it was";
}

// A process id that was just in use and is no longer.
pid_t finishedProcess() {
    // Waiting for the child matters: until it is reaped, an ended process still occupies its id
    // and would look alive.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(SettingsStoreTest, OnlyTemporariesOfEndedWritersAreRemoved) {
    // A temporary's name carries the id of the process writing it. The parent process is a handy
    // live one, since it is not this process and normally outlives the test.
    const std::string live = file() + ".tmp." + std::to_string(::getppid()) + ".a1b2c3";
    const std::string dead = file() + ".tmp." + std::to_string(finishedProcess()) + ".d4e5f6";
    writeText(live, "being written");
    writeText(dead, "left by a kill");
    // Opening the store is enough to trigger the removal; nothing is set or flushed.
    SettingsStore store(file(), log_);
    EXPECT_TRUE(fs::exists(live)) << "another running game is in the middle of its write";
    EXPECT_FALSE(fs::exists(dead));
}

TEST_F(SettingsStoreTest, NoBackupIsOverwrittenHoweverManyThereAre) {
    writeText(file() + ".corrupt", "backup");
    // With the unnumbered one this makes 100 backups, so the next free name is .corrupt.100.
    for (int n = 1; n < 100; ++n)
        writeText(file() + ".corrupt." + std::to_string(n), "backup " + std::to_string(n));
    writeText(file(), "the hundred and first");
    SettingsStore(file(), log_).setInt("a", 1);
    EXPECT_EQ(readText(file() + ".corrupt.99"), "backup 99");
    EXPECT_EQ(readText(file() + ".corrupt.100"), "the hundred and first");
    // A file with a single bad entry takes the next number, 101, from the same sequence as a
    // wholly unreadable one.
    writeText(file(), R"({"version":1,"ints":{"a":"x"}})");
    SettingsStore store(file(), log_);
    EXPECT_EQ(readText(file() + ".corrupt.100"), "the hundred and first");
    EXPECT_EQ(readText(file() + ".corrupt.101"), R"({"version":1,"ints":{"a":"x"}})");
}

TEST_F(SettingsStoreTest, KeysThatAreNotUtf8AreRefusedAtTheWrite) {
    {
        SettingsStore store(file(), log_);
        // Four kinds of invalid UTF-8: a byte that never occurs, a sequence cut short, an overlong
        // form and an encoded surrogate. Both setters refuse each key, which gives the 8 warnings
        // counted below.
        for (const char* key : {"\xff", "ok\xc3", "\xc0\xaf", "\xed\xa0\x80"}) {
            store.setInt(key, 1);
            store.setFloat(key, 1.f);
            EXPECT_FALSE(store.hasKey(key));
        }
        // Characters of two, three and four bytes show that valid non-ASCII keys are still
        // accepted and survive a reload.
        store.setInt("Dificultad \xc3\xa9\xe2\x82\xac\xf0\x9f\x91\xbb", 4);
    }
    EXPECT_EQ(std::count_if(warnings_.begin(), warnings_.end(),
                            [](const std::string& w) { return w.find("not valid UTF-8") != std::string::npos; }),
              8);
    EXPECT_EQ(SettingsStore(file(), log_).getInt("Dificultad \xc3\xa9\xe2\x82\xac\xf0\x9f\x91\xbb"), 4);
}

// A folder, a FIFO or a device at the settings path (even through a link) is opened without
// blocking and refused: never read, renamed or replaced, and the run saves nothing.
TEST_F(SettingsStoreTest, APathThatIsNoRegularFileIsRefusedAndLeftAsItIs) {
    const fs::path folder = dir_ / "folder", fifo = dir_ / "fifo", link = dir_ / "link";
    fs::create_directory(folder);
    writeText(folder / "inside", "kept");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A read of /dev/zero never ends, so the check has to follow the link and look at its target.
    fs::create_symlink("/dev/zero", link);
    for (const fs::path& path : {folder, fifo, link, fs::path("/dev/null")}) {
        warnings_.clear();
        {
            SettingsStore store(path.string(), log_);
            EXPECT_NE(store.refused().find(path.string()), std::string::npos) << store.refused();
            store.setInt("Difficulty", 2);
            EXPECT_EQ(store.getInt("Difficulty"), 2) << "it still works in memory";
        }
        // Counted after the store is gone, so neither the setter nor the destructor may add a
        // second warning.
        ASSERT_EQ(warnings_.size(), 1u) << path;
        EXPECT_FALSE(fs::exists(path.string() + ".corrupt")) << path;
    }
    EXPECT_EQ(readText(folder / "inside"), "kept");
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
    EXPECT_EQ(fs::read_symlink(link), "/dev/zero");
    // Just the folder, the FIFO and the link remain, so no temporary or backup was left beside
    // them.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3);
    EXPECT_TRUE(SettingsStore(file(), log_).refused().empty());
}

TEST_F(SettingsStoreTest, AFileBeyondOneMegabyteIsLeftUntouched) {
    // Spaces after the closing brace are valid JSON, so size is the only reason to refuse this
    // file.
    const std::string big = R"({"version":1,"ints":{"Difficulty":3}})" + std::string(1 << 20, ' ');
    writeText(file(), big);
    {
        SettingsStore store(file(), log_);
        EXPECT_FALSE(store.hasKey("Difficulty"));
        // The value stays in memory: saving it on destruction would replace a file whose contents
        // were never loaded.
        store.setInt("Difficulty", 1);
    }
    ASSERT_FALSE(warnings_.empty());
    EXPECT_NE(warnings_[0].find("larger than 1 MB"), std::string::npos) << warnings_[0];
    EXPECT_EQ(readText(file()), big);
    // An oversized file is not set aside as .corrupt either, so it must be the only entry.
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_EQ(entry.path(), fs::path(file()));
}

// Sets or unsets environment variables for one test and restores them afterwards.
class ScopedEnv {
  public:
    void set(const char* name, const char* value) {
        // Only the first call for a name records the old value; a later one would save a value
        // this object had set itself.
        if (!saved_.contains(name)) {
            const char* old = std::getenv(name);
            // The value is copied because setenv may invalidate the pointer from getenv. An empty
            // optional means the variable was not set, which differs from being set to an empty
            // string.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        // A null value removes the variable.
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() {
        for (const auto& [name, value] : saved_)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }

  private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(SettingsStorePath, ResolvesFlagThenEnvironmentThenXdgThenHome) {
    struct Case {
        const char* flag;
        const char* env;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // Empty values count as unset at each step, a relative XDG path is skipped in favour of HOME,
    // and a trailing slash is not doubled. With nothing set, the result is a plain file name in
    // the working directory.
    const Case cases[] = {
        {"/flag/s.json", "/env/s.json", "/xdg", "/home/p", "/flag/s.json"},
        {"", "/env/s.json", "/xdg", "/home/p", "/env/s.json"},
        {"", "", "/xdg/", "/home/p", "/xdg/nightlatch/settings.json"},
        {"", nullptr, "/xdg", "/home/p", "/xdg/nightlatch/settings.json"},
        {"", nullptr, "relative/xdg", "/home/p", "/home/p/.config/nightlatch/settings.json"},
        {"", nullptr, "", "/home/p", "/home/p/.config/nightlatch/settings.json"},
        {"", nullptr, nullptr, nullptr, "nightlatch-settings.json"},
    };
    for (const Case& c : cases) {
        // Created anew for each case, so the real environment is restored before the next case
        // begins.
        ScopedEnv env;
        env.set("NIGHTLATCH_SETTINGS", c.env);
        env.set("XDG_CONFIG_HOME", c.xdg);
        env.set("HOME", c.home);
        EXPECT_EQ(SettingsStore::resolvePath(c.flag), c.expected) << "flag '" << c.flag << "'";
    }
}

} // namespace
} // namespace nl
