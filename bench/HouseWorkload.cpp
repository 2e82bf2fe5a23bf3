// The house workload: a fixed house-like scene run for a fixed number of frames, printing the
// frame cost (median, mean, p95), the peak memory and what the actors did.
//   HouseWorkload [workload.json]
#include "bench/house/HouseRun.h"

#include <cstdio>
#include <exception>
#include <filesystem>

namespace {

// The shared workload next to the checkout, else the copy kept in the repository.
std::string defaultWorkload() {
    const std::string shared = NL_SOURCE_DIR "/../shared/bench/house-workload.json";
    return std::filesystem::exists(shared) ? shared : NL_SOURCE_DIR "/bench/house-workload.json";
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [workload.json]\n", argv[0]);
        return 2;
    }
    const std::string path = argc == 2 ? argv[1] : defaultWorkload();
    try {
        const nl::bench::Workload workload = nl::bench::loadWorkload(path);
        std::fprintf(stderr, "info: workload %s\n", path.c_str());
        const nl::bench::WorkloadResult result = nl::bench::runWorkload(workload);
        for (const std::string& line : nl::bench::infoLines(result))
            std::fprintf(stderr, "%s\n", line.c_str());
        std::printf("%s\n", nl::bench::summaryLine(result).c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}
