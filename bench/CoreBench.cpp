// Costs of the frame loop and of sequences.
#include "platform/core/Behaviour.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace nl {
namespace {

// Supplies the two extremes to measure: a sequence that ends without ever waiting and one that
// never ends.
struct Chaser : Behaviour {
    int ticks = 0;
    Sequence instant() {
        ++ticks;
        co_return;
    }
    Sequence beat() {
        for (;;) {
            ++ticks;
            // The only point where the endless loop gives control back; without it the first run
            // would never return.
            co_await wait(0);
        }
    }
    void reflect(Reflector& r) override {
        // These strings are the names the benchmarks pass to startSequence, so the two must match.
        r.sequence("instant", &Chaser::instant);
        r.sequence("beat", &Chaser::beat);
    }
};

struct Idle : Behaviour {};

void SequenceStartAndFinish(benchmark::State& state) {
    test::TestEngine t;
    Chaser& c = t.scene().createObject("enemy").add<Chaser>();
    // Runs one frame untimed, so the new object's first frame stays out of the measurement.
    t.frames(1);
    for (auto _ : state)
        c.startSequence("instant");
    benchmark::DoNotOptimize(c.ticks);
}
BENCHMARK(SequenceStartAndFinish);

void Resume900Sequences(benchmark::State& state) {
    test::TestEngine t;
    Chaser& c = t.scene().createObject("enemy").add<Chaser>();
    t.frames(1);
    for (int i = 0; i < 900; ++i)
        c.startSequence("beat");
    for (auto _ : state)
        t.engine.scene()->frame(1.f / 60.f);
    // Makes the reported rate count resumed sequences, not frames: 1000 iterations count as 900000
    // items.
    state.SetItemsProcessed(state.iterations() * 900);
}
BENCHMARK(Resume900Sequences);

void FrameOf10000IdleBehaviours(benchmark::State& state) {
    test::TestEngine t;
    Scene& s = t.scene();
    for (int i = 0; i < 10000; ++i)
        s.createObject("idle").add<Idle>();
    t.frames(1);
    for (auto _ : state)
        s.frame(1.f / 60.f);
}
BENCHMARK(FrameOf10000IdleBehaviours);

} // namespace
} // namespace nl
