/*
 * Runs the house workload briefly and checks how its counters relate, then checks that loading
 * errors are useful. Timings and memory are only required to be positive and ordered, since they
 * vary by machine.
 */
#include "bench/house/HouseRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace nl::bench {
namespace {

const std::string kWorkload = NL_SOURCE_DIR "/bench/house-workload.json";

// 40 s of the house: long enough for a chase to start and its 15 s to run out.
TEST(HouseWorkload, ShortRunChasesAndEndsItsRoutines) {
    Workload w = loadWorkload(kWorkload);
    w.frames = 2400;
    const WorkloadResult r = runWorkload(w);
    EXPECT_EQ(r.frames, 2400);
    EXPECT_GE(r.counts.chases, 1);
    EXPECT_GE(r.counts.sightings, r.counts.chases);
    // One routine per chasing frame, and the first chase ended all of its own.
    EXPECT_GT(r.counts.routinesStarted, 900);
    // Strictly fewer left than started shows that some routines ended during the run.
    EXPECT_LT(r.pendingAtEnd, static_cast<size_t>(r.counts.routinesStarted));
    // A 15 s chase at 60 frames a second starts 900 routines, one per frame, which bounds what
    // each enemy can have waiting.
    EXPECT_LE(r.mostPending, 900u * w.enemies.size());
    EXPECT_GT(r.counts.pathQueries, r.counts.routinesStarted);
    EXPECT_GT(r.counts.probeHits, 0);
    EXPECT_GT(r.counts.propsPushed, 0);
    EXPECT_GT(r.medianUs, 0);
    EXPECT_LE(r.medianUs, r.p95Us);
    EXPECT_GT(r.peakMb, 0);
    const std::regex line("nightlatch: frames 2400, median [0-9.]+ us/frame, mean [0-9.]+ "
                          "us/frame, p95 [0-9.]+ us/frame, peak memory [0-9.]+ MB, chases [0-9]+, "
                          "sightings [0-9]+");
    EXPECT_TRUE(std::regex_match(summaryLine(r), line)) << summaryLine(r);
}

TEST(HouseWorkload, BadFilesNameTheFileAndTheField) {
    const std::string path = testing::TempDir() + "/bad-workload.json";
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before it is loaded.
    std::ofstream(path) << R"({"frameRate": 60, "physicsRate": 50})";
    try {
        loadWorkload(path);
        FAIL() << "a workload without frames loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("frames"), std::string::npos) << e.what();
    }
    EXPECT_THROW(loadWorkload(path + ".missing"), std::runtime_error);
}

} // namespace
} // namespace nl::bench
