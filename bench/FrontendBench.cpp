// Frame cost of the sandbox in a 1280 x 720 window (software GL under Xvfb in CI), next to the
// same frame without drawing. Without a display the windowed case is skipped with a message.
#include "game/GameRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/frontend/Frontend.h"
#include "platform/setup/Services.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <memory>

// Mesa's software renderer and the X libraries keep some allocations until exit by design.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libLLVM\nleak:libgallium\nleak:swrast_dri\nleak:libGLX_mesa\nleak:libX11\nleak:"
           "libxcb\n"
           "leak:libSDL2\nleak:libdbus\nleak:libfontconfig\n";
}

namespace {

struct Sandbox {
    Sandbox() : engine(config()) {
        engine.log().setStderrLevel(nl::LogLevel::Error);
        nl::installServices(engine, services, true);
        nl::registerGameBehaviours(engine.registry());
        loaded =
            engine.loadSceneFile(std::string(NL_SOURCE_DIR) + "/content/sandbox.json") != nullptr;
    }
    static nl::EngineConfig config() {
        nl::EngineConfig c;
        c.settingsPath =
            (std::filesystem::temp_directory_path() / "nightlatch-frontend-bench.json").string();
        return c;
    }
    nl::Engine engine;
    nl::Services services;
    bool loaded = false;
};

// Argument: the graphics quality level (1 medium: 2x multisampling; 2 high: 4x and shadows).
void BM_SandboxFrameDrawn(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.services.quality.setQualityLevel(static_cast<int>(state.range(0)));
    nl::Frontend frontend(sandbox.engine, sandbox.services.quality);
    std::string error;
    if (!sandbox.loaded || !frontend.open(nl::FrontendOptions{1280, 720, false, false}, error)) {
        state.SkipWithError(("no window to draw in, skipped: " + error).c_str());
        return;
    }
    sandbox.services.quality.setVSyncCount(0);
    for (int i = 0; i < 10; ++i)
        frontend.frame(1.f / 60.f);
    // The software renderer draws on threads of its own: their time, summed over the process,
    // tells the work done even when the shared machine's load stretches the wall clock.
    const std::clock_t start = std::clock();
    for (auto _ : state)
        frontend.frame(1.f / 60.f);
    const double processMs = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters["process_cpu_ms"] =
        benchmark::Counter(processMs, benchmark::Counter::kAvgIterations);
    state.counters["shapes"] = frontend.drawnShapes();
}
BENCHMARK(BM_SandboxFrameDrawn)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_SandboxFrameNotDrawn(benchmark::State& state) {
    Sandbox sandbox;
    if (!sandbox.loaded) {
        state.SkipWithError("the sandbox scene did not load");
        return;
    }
    for (auto _ : state)
        sandbox.engine.frame(1.f / 60.f);
}
BENCHMARK(BM_SandboxFrameNotDrawn)->Unit(benchmark::kMillisecond);

} // namespace
