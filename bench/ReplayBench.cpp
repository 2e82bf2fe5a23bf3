// The cost of a recording's state check: the digest of the whole house, every few frames.
#include "game/GameRegistry.h"
#include "platform/core/SceneLoader.h"
#include "platform/replay/StateDigest.h"
#include "platform/setup/Services.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace nl {
namespace {

void BM_StateDigestOfTheHouse(benchmark::State& state) {
    test::TestEngine t;
    Services services;
    installServices(t.engine, services, true);
    registerGameBehaviours(t.engine.registry());
    SceneLoader loader(t.engine);
    auto scene = loader.load(NL_SOURCE_DIR "/content/house.json");
    if (!scene) {
        state.SkipWithError("the house did not load");
        return;
    }
    t.engine.setScene(std::move(scene));
    t.engine.frame(1.f / 60.f);
    for (auto _ : state)
        benchmark::DoNotOptimize(stateDigest(t.engine));
}
BENCHMARK(BM_StateDigestOfTheHouse)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace nl
