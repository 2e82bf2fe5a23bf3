// Costs of the ghost and of limp bodies: one frame of the ghost scene with the ghost unseen
// (walking) and seen (frozen, draining), and physics steps of four limp bodies while they fall
// and once they sleep.
#include "game/GameRegistry.h"
#include "game/enemies/WispethAI.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/setup/Services.h"
#include "tests/game/enemies/GhostScene.h"
#include "tests/platform/physics/LimpBody.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace nl {
namespace {

struct GhostScene {
    test::TestEngine t;
    Services services;
    Scene* scene = nullptr;
    WispethAI* ghost = nullptr;

    explicit GhostScene(bool seen) {
        installServices(t.engine, services, true);
        registerGameBehaviours(t.engine.registry());
        SceneLoader loader(t.engine);
        scene = &t.engine.setScene(loader.loadText(test::ghostScene(), "ghost.json"));
        ghost = scene->findPath("Wispeth")->get<WispethAI>();
        scene->findPath("Player")->setEulerAngles({0, seen ? 0.f : 180.f, 0});
        t.frames(100);
    }
};

void frames(benchmark::State& state, bool seen) {
    GhostScene g(seen);
    for (auto _ : state) {
        g.ghost->playerHealth = 100; // never caught: the frame stays the same kind
        g.t.engine.frame(1.f / 50);
    }
    state.counters["health"] = g.ghost->playerHealth;
}

void BM_GhostFrameUnseen(benchmark::State& state) { frames(state, false); }
void BM_GhostFrameSeen(benchmark::State& state) { frames(state, true); }
BENCHMARK(BM_GhostFrameUnseen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GhostFrameSeen)->Unit(benchmark::kMicrosecond);

struct LimpBodies {
    test::TestEngine t;
    Scene* scene = nullptr;

    explicit LimpBodies(int count = 4) {
        installPhysics(t.engine);
        scene = &t.scene();
        SceneObject& floor = scene->createObject("Floor");
        floor.setPosition({0, -0.5f, 0});
        floor.add<BoxCollider>().size = Vec3(40, 1, 40);
        for (int i = 0; i < count; ++i) {
            test::LimpBody limp = test::makeLimpBody(*scene, "Limp", {-3.f + 2.f * i, 0.2f, 0});
            limp.parts[1]->addImpulse({0, 0, 40.f + 10.f * i});
        }
    }
};

// The first two seconds after four bodies drop: 100 physics steps.
void BM_FourLimpBodiesFalling(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto bodies = std::make_unique<LimpBodies>();
        state.ResumeTiming();
        bodies->t.frames(100);
        state.PauseTiming();
        bodies.reset();
        state.ResumeTiming();
    }
    state.counters["steps"] = benchmark::Counter(100 * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FourLimpBodiesFalling)->Unit(benchmark::kMillisecond);

// One physics step once all four lie asleep.
void BM_FourLimpBodiesAsleep(benchmark::State& state) {
    LimpBodies bodies;
    bodies.t.frames(50 * 8);
    for (auto _ : state)
        bodies.t.engine.frame(1.f / 50);
}
BENCHMARK(BM_FourLimpBodiesAsleep)->Unit(benchmark::kMicrosecond);

// The same frame with the floor alone: what sleeping bodies add is the difference.
void BM_FloorAlone(benchmark::State& state) {
    LimpBodies bodies(0);
    bodies.t.frames(10);
    for (auto _ : state)
        bodies.t.engine.frame(1.f / 50);
}
BENCHMARK(BM_FloorAlone)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace nl
