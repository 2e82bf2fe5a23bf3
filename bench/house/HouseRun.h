#pragma once
// Builds the house workload's scene with the platform services and runs it frame by frame,
// timing each frame.
#include "bench/house/Workload.h"
#include "bench/house/WorkloadActors.h"

#include <string>
#include <vector>

namespace nl::bench {

/// The figures of one run.
struct WorkloadResult {
    int frames = 0;
    double medianUs = 0; // per frame, from its start to the end of its late updates
    double meanUs = 0;
    double p95Us = 0;
    double peakMb = 0;   // the process's peak resident set, scene built, megabytes
    double buildMs = 0;  // scene, physics objects and navigation mesh
    size_t mostPending = 0; // routines waiting at once, at the end of a frame
    size_t pendingAtEnd = 0;
    WorkloadCounts counts;
};

/// Builds the scene, then runs `w.frames` timed frames.
WorkloadResult runWorkload(const Workload& w);

/// The result line: "nightlatch: frames N, median U us/frame, ... sightings S".
std::string summaryLine(const WorkloadResult& r);
/// The info lines (counts, peak memory, build time).
std::vector<std::string> infoLines(const WorkloadResult& r);

} // namespace nl::bench
