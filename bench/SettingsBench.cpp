// Cost of the settings writes the engine makes at the end of a frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

// A fresh directory for one benchmark run, removed afterwards.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "nl-settings-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string file() const { return (path_ / "settings.json").string(); }

  private:
    fs::path path_;
};

// A value that changes every frame (a slider being dragged): one atomic file replacement each.
void BM_SettingsWriteAndFlush(benchmark::State& state) {
    TempDir dir;
    nl::Log log;
    nl::SettingsStore store(dir.file(), log);
    store.setInt("Difficulty", 2);
    store.setFloat("sens", 0.15f);
    int value = 0;
    for (auto _ : state) {
        store.setInt("randomNR", ++value);
        store.flush();
    }
}
BENCHMARK(BM_SettingsWriteAndFlush)->Unit(benchmark::kMicrosecond);

// The usual frame: the same value written again, so flush finds nothing to do.
void BM_SettingsFlushUnchanged(benchmark::State& state) {
    TempDir dir;
    nl::Log log;
    nl::SettingsStore store(dir.file(), log);
    for (auto _ : state) {
        store.setInt("Music", 1);
        store.flush();
    }
}
BENCHMARK(BM_SettingsFlushUnchanged);

} // namespace
