// Physics costs: ray casts in a house-sized scene and one step of a busy room.
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/SceneLoader.h"
#include "platform/setup/Services.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace nl {
namespace {

// Times ray casts, physics steps and the loading of many static boxes on a test engine. Room owns
// that engine and keeps pointers into its scene; house() lays out the static boxes,
// bodiesAndTriggers() adds crates and zones, and resetBodies() puts back the crates gathered
// there. The first two benchmarks each fill a Room before their timed loop. The loading benchmark
// uses no Room: it generates scene text once, then loads it and runs one frame per iteration.
struct Room {
    test::TestEngine t;
    Scene* scene = nullptr;
    PhysicsWorld* world = nullptr;
    std::vector<SceneObject*> bodies;

    Room() {
        installPhysics(t.engine);
        scene = &t.scene();
        world = scene->system<PhysicsWorld>();
    }
    // Adds no PhysicsBody, so the box stays static unless the caller adds one, as the crates do.
    SceneObject& box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false) {
        SceneObject& o = scene->createObject(name);
        o.setPosition(position);
        auto& c = o.add<BoxCollider>();
        c.size = size;
        c.isTrigger = trigger;
        return o;
    }
    // A 40 x 30 m floor with a grid of walls and furniture: about 200 static boxes.
    void house() {
        box("Floor", Vec3(0, -0.5f, 0), Vec3(40, 1, 30));
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 8; ++j) {
                const Vec3 at(-18 + 4.f * i, 1.5f, -13 + 3.7f * j);
                box("Wall", at, Vec3(3, 3, 0.2f));
                box("Table", at + Vec3(1, -1, 1.2f), Vec3(1, 0.8f, 0.6f));
            }
    }
    void bodiesAndTriggers(int bodyCount, int triggerCount) {
        for (int i = 0; i < triggerCount; ++i)
            box("Zone", Vec3(-15 + 1.f * i, 1, 0), Vec3(0.8f, 2, 0.8f), true);
        for (int i = 0; i < bodyCount; ++i) {
            // Crates share the zones' line at z = 0 and start at five heights: i = 7 gives x =
            // -10.8, y = 2.6. At 0.6 m apart and 0.4 m wide they do not touch.
            SceneObject& o = box("Crate", Vec3(-15 + 0.6f * i, 2 + 0.3f * (i % 5), 0), Vec3(0.4f));
            o.add<PhysicsBody>();
            bodies.push_back(&o);
        }
    }
    void resetBodies() {
        for (size_t i = 0; i < bodies.size(); ++i) {
            // Must match the formula in bodiesAndTriggers(), or the crates restart somewhere else.
            bodies[i]->setPosition(Vec3(-15 + 0.6f * i, 2 + 0.3f * (i % 5), 0));
            // Without this the crates would start again at the speed they had gathered while
            // falling.
            bodies[i]->get<PhysicsBody>()->setVelocity(Vec3(0));
        }
    }
};

void BM_RayCasts1000(benchmark::State& state) {
    Room room;
    room.house();
    room.bodiesAndTriggers(50, 30);
    room.world->fixedStep(*room.scene, 0.02f);
    for (auto _ : state) {
        int hits = 0;
        for (int i = 0; i < 1000; ++i) {
            // 1000 steps of 0.00628 make about one full turn, so the rays point all round.
            const float a = 0.00628f * i;
            const Vec3 dir(std::cos(a), -0.05f, std::sin(a));
            // Over 10 m a ray sinks about 0.5 m, to y = 1, so it passes above the floor and the
            // tables (tops at 0.9 m).
            hits += room.world->raycast(Vec3(-10 + 0.02f * i, 1.5f, 0), dir, 10).has_value();
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RayCasts1000)->Unit(benchmark::kMicrosecond);

void BM_StepWith50BodiesAnd30Triggers(benchmark::State& state) {
    Room room;
    room.house();
    room.bodiesAndTriggers(50, 30);
    int steps = 0;
    for (auto _ : state) {
        room.world->fixedStep(*room.scene, 0.02f);
        // 100 steps of 0.02 s are two seconds of falling; the reset itself is not timed.
        if (++steps % 100 == 0) {
            // Keep them falling through the triggers instead of resting (and sleeping).
            state.PauseTiming();
            room.resetBodies();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_StepWith50BodiesAnd30Triggers)->Unit(benchmark::kMicrosecond);

// A scene file of `count` static boxes in a grid, as a large level would hold them.
std::string boxesScene(int count) {
    std::string text = "{\"objects\": [";
    // Rows hold 300 boxes: i = 301 lands at x = 1, z = 1.
    for (int i = 0; i < count; ++i)
        text += std::string(i ? "," : "") + "{\"name\": \"Box" + std::to_string(i) +
                "\", \"position\": [" + std::to_string(i % 300) + ", 0, " +
                std::to_string(i / 300) + "], \"components\": [{\"type\": \"BoxCollider\"}]}";
    return text + "]}";
}

// Loading a scene of many static boxes: the loader, then the first frame that builds the
// physics world from them.
void BM_LoadStaticBoxes(benchmark::State& state) {
    const std::string text = boxesScene(static_cast<int>(state.range(0)));
    test::TestEngine t;
    Services services;
    installServices(t.engine, services, true);
    for (auto _ : state) {
        SceneLoader loader(t.engine);
        auto scene = loader.loadText(text, "boxes.json");
        if (!scene) {
            // SkipWithError does not leave the loop by itself, hence the break.
            state.SkipWithError(loader.errors().front().message().c_str());
            break;
        }
        t.engine.setScene(std::move(scene));
        t.engine.frame(1.f / 50.f);
        state.PauseTiming();
        // Replacing the large scene while the timer is paused keeps its teardown out of the
        // figure.
        t.engine.setScene(t.engine.createScene("empty"));
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadStaticBoxes)->Arg(16000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace nl
