// Costs of the navigation service: building a house-sized mesh and agents chasing a target.
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Colliders.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace nl {
namespace {

// One house per benchmark run: the constructor lays out the boxes, finishes loading and then looks
// up the navigation system. `scene` and `nav` point into the scene held by `t`, so they are good
// only as long as this object lives.
struct House {
    House() {
        // Comes before the scene is first asked for, since the constructor later expects to find a
        // NavMeshSystem in it.
        installNavigation(t.engine);
        scene = &t.scene();
        build();
        scene->finishLoading();
        nav = scene->system<NavMeshSystem>();
    }

    // `center` is the middle of the box and `size` its full extents in metres, so a piece standing
    // on the floor has its center at half its height. `yaw` is in degrees.
    void box(Vec3 center, Vec3 size, const char* navigation, float yaw = 0) {
        SceneObject& o = scene->createObject("Box" + std::to_string(boxes++));
        o.setPosition(center);
        o.setEulerAngles({0, yaw, 0});
        auto& c = o.add<BoxCollider>();
        c.size = size;
        c.navigation = navigation;
    }
    // A wall from `a` to `b` along one axis, with 1 m doorways centred at `doors`.
    void wall(Vec2 a, Vec2 b, std::vector<float> doors) {
        // The y of a Vec2 holds the world z here. `a` must be the lower end, and `doors` must
        // ascend, because the pieces are laid from `a` upwards.
        const bool alongX = a.y == b.y;
        float from = alongX ? a.x : a.y;
        const float to = alongX ? b.x : b.y, at = alongX ? a.y : a.x;
        // A last door just past the end makes the loop lay the closing piece too. From -15 to 15
        // with doors at -10, 0 and 10, the pieces run -15 to -10.5, -9.5 to -0.5, 0.5 to 9.5 and
        // 10.5 to 15.
        doors.push_back(to + 0.5f);
        for (float d : doors) {
            const float end = std::min(d - 0.5f, to), mid = (from + end) / 2, len = end - from;
            if (alongX)
                box({mid, 1.25f, at}, {len, 2.5f, 0.2f}, "blocking");
            else
                box({at, 1.25f, mid}, {0.2f, 2.5f, len}, "blocking");
            from = d + 0.5f;
        }
    }
    // 40 x 30 m: 4 outer walls, 22 inner wall pieces with 1 m doorways, 52 pieces of furniture.
    void build() {
        // The top of the floor lies at y = 0, the height at which the agents and targets are
        // placed.
        box({0, -0.1f, 0}, {40, 0.2f, 30}, "walkable");
        wall({-20, -15}, {20, -15}, {});
        wall({-20, 15}, {20, 15}, {});
        wall({-20, -15}, {-20, 15}, {});
        wall({20, -15}, {20, 15}, {});
        for (float x : {-10.f, 0.f, 10.f})
            wall({x, -15}, {x, 15}, {-10, 0, 10});
        for (float z : {-5.f, 5.f})
            wall({-20, z}, {20, z}, {-15, -5, 5, 15});
        // Four pieces stand in each of the twelve rooms, so every room gets each of these angles
        // once. At 2.5 m from the room's centre lines they leave the ways between the doorways
        // free.
        const float yaws[] = {0, 30, 45, 90};
        int k = 0;
        for (float cx : {-15.f, -5.f, 5.f, 15.f})
            for (float cz : {-10.f, 0.f, 10.f})
                for (Vec2 off :
                     {Vec2(-2.5f, -2.5f), Vec2(2.5f, -2.5f), Vec2(-2.5f, 2.5f), Vec2(2.5f, 2.5f)})
                    box({cx + off.x, 0.4f, cz + off.y}, {1.6f, 0.8f, 0.8f}, "blocking",
                        yaws[k++ % 4]);
        for (float x : {-17.f, 17.f})
            for (float z : {-14.f, 14.f})
                box({x, 1, z}, {2, 2, 0.6f}, "blocking");
    }

    test::TestEngine t;
    Scene* scene = nullptr;
    NavMeshSystem* nav = nullptr;
    int boxes = 0;
};

void NavMeshBuildHouse(benchmark::State& state) {
    House h;
    for (auto _ : state)
        benchmark::DoNotOptimize(h.nav->rebuild());
    // 79 in all: the floor, 26 wall pieces and 52 pieces of furniture.
    state.counters["boxes"] = h.boxes;
}
BENCHMARK(NavMeshBuildHouse)->Unit(benchmark::kMillisecond);

// A target circling through the rooms; `jump` moves it to the far side every frame instead,
// so every agent needs a fresh search each time.
void chase(benchmark::State& state, bool jump) {
    House h;
    std::vector<NavAgent*> agents;
    for (Vec3 at : {Vec3(-15, 0, -10), Vec3(15, 0, -10), Vec3(-15, 0, 10), Vec3(15, 0, 10)}) {
        SceneObject& o = h.scene->createObject("Enemy");
        o.setPosition(at);
        agents.push_back(&o.add<NavAgent>());
    }
    double angle = 0, slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // A jump is half a turn, so the target alternates between about x = -12 and x = 12 at z =
        // 0. Otherwise it moves 0.08 to 0.12 m a frame, or 4 to 6 m/s at 50 frames a second.
        angle += jump ? 3.14159265 : 0.01;
        const Vec3 target{12 * std::cos(angle), 0, 8 * std::sin(angle)};
        for (NavAgent* a : agents)
            a->setDestination(target);
        h.t.engine.frame(1.f / 50);
        slowest = std::max(slowest, std::chrono::duration<double, std::micro>(
                                        std::chrono::steady_clock::now() - start)
                                        .count());
    }
    // The worst frame shows whether path searches are spread or land in one step.
    state.counters["slowest_us"] = slowest;
    benchmark::DoNotOptimize(agents[0]->remainingDistance());
}

void FourAgentsChasingAMovingTarget(benchmark::State& state) {
    chase(state, false);
}
BENCHMARK(FourAgentsChasingAMovingTarget)->Unit(benchmark::kMicrosecond);

void FourAgentsRepathingToAJumpingTarget(benchmark::State& state) {
    chase(state, true);
}
BENCHMARK(FourAgentsRepathingToAJumpingTarget)->Unit(benchmark::kMicrosecond);

// A door opening or closing: the fixed steps until its tiles are carved, one toggle per round.
void DoorToggleCarving(benchmark::State& state) {
    House h;
    SceneObject& door = h.scene->createObject("Door");
    // Fills the 1 m doorway at the middle of the wall along x = 0, from z = -0.5 to 0.5.
    door.setPosition({0, 1, 0});
    NavObstacle& ob = door.add<NavObstacle>();
    ob.size = {0.1f, 2, 1};
    int steps = 0;
    for (auto _ : state) {
        ob.setEnabled(!ob.enabled());
        // At least one frame runs after each toggle before the question is asked, so a round never
        // counts zero steps.
        do {
            h.t.engine.frame(1.f / 50);
            ++steps;
        } while (!h.nav->obstaclesUpToDate());
    }
    // Averaged over openings and closings alike: 30 steps in 10 toggles would show as 3.
    state.counters["steps"] = benchmark::Counter(steps, benchmark::Counter::kAvgIterations);
}
BENCHMARK(DoorToggleCarving)->Unit(benchmark::kMicrosecond);

void RemainingDistanceQuery(benchmark::State& state) {
    House h;
    SceneObject& o = h.scene->createObject("Enemy");
    o.setPosition({-15, 0, -10});
    NavAgent& a = o.add<NavAgent>();
    a.setDestination({15, 0, 10});
    a.isStopped = true;
    // These frames give the path search time to run before the timing. None runs inside the loop,
    // so each query meets the same state.
    h.t.frames(20);
    for (auto _ : state)
        benchmark::DoNotOptimize(a.remainingDistance());
}
BENCHMARK(RemainingDistanceQuery)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace nl
