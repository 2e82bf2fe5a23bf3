// Cost of one chasing enemy's frame in the enemy fixture scene at 60 frames a second (the scene's
// frame without the enemy is the baseline to subtract): patrolling
// with its sight ray every frame, and chasing, where every frame starts one more `chaseRoutine`
// until the oldest ends the chase after 15 s (about 900 pending). The chase is held in place
// (chase speed 0) so it never reaches the player and the measured frames stay of one kind.
#include "game/GameRegistry.h"
#include "game/enemies/ChasingEnemy.h"
#include "platform/core/SceneLoader.h"
#include "platform/navigation/NavAgent.h"
#include "platform/setup/Services.h"
#include "tests/support/EnemyScene.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace nl {
namespace {

constexpr float kFrame = 1.f / 60;

struct EnemyScene {
    test::TestEngine t;
    Services services;
    Scene* scene = nullptr;
    ChasingEnemy* enemy = nullptr;

    // `inView`: the player stands 20 m ahead in the open; otherwise beyond the sight ray.
    // `enemyOn` false: the same scene with the enemy and its agent off, the baseline.
    explicit EnemyScene(bool inView, bool enemyOn = true) {
        installServices(t.engine, services, true);
        registerGameBehaviours(t.engine.registry());
        SceneLoader loader(t.engine);
        const std::string playerAt = inView ? "[0, 0, 10]" : "[17, 0, 19]";
        scene = &t.engine.setScene(loader.loadText(test::enemyScene("Muldra", "[0, 0, -10]", playerAt), "enemy.json"));
        enemy = scene->findPath("Enemies/Muldra")->get<ChasingEnemy>();
        enemy->chaseSpeed = 0;
        if (!inView)
            enemy->detectionDistance = 5;
        enemy->setEnabled(enemyOn);
        enemy->ai->setEnabled(enemyOn);
        t.frames(60, kFrame);
    }
    size_t pending() { return scene->sequences().running(*enemy, "chaseRoutine"); }
};

void frames(benchmark::State& state, bool inView, bool enemyOn = true) {
    EnemyScene s(inView, enemyOn);
    size_t pending = 0, frames = 0;
    for (auto _ : state) {
        s.t.engine.frame(kFrame);
        pending += s.pending();
        ++frames;
    }
    state.counters["pendingChaseRoutines"] = static_cast<double>(pending) / static_cast<double>(frames);
    state.counters["chasing"] = s.enemy->chasing;
}

void BM_SceneFrameWithoutEnemy(benchmark::State& state) { frames(state, false, false); }
void BM_EnemyFramePatrolling(benchmark::State& state) { frames(state, false); }
void BM_EnemyFrameChasing(benchmark::State& state) { frames(state, true); }
BENCHMARK(BM_SceneFrameWithoutEnemy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemyFramePatrolling)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemyFrameChasing)->Unit(benchmark::kMicrosecond);

// The chase at its fullest: 14.9 s in, just before the oldest routine ends it.
void BM_EnemyFrameChasingFullQueue(benchmark::State& state) {
    EnemyScene s(true);
    for (auto _ : state) {
        state.PauseTiming();
        s.enemy->stopSequence("chaseRoutine");
        s.enemy->chasing = false;
        s.t.frames(60 * 15 - 6, kFrame);
        state.ResumeTiming();
        s.t.engine.frame(kFrame);
    }
    state.counters["pendingChaseRoutines"] = static_cast<double>(s.pending());
}
BENCHMARK(BM_EnemyFrameChasingFullQueue)->Unit(benchmark::kMicrosecond)->Iterations(5);

} // namespace
} // namespace nl
