// Cost of the animation pose pass: one frame of 200 controllers with two tracks each.
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace nl {
namespace {

constexpr int kControllers = 200;

AnimationTrack track(const char* property, Vec3 from, Vec3 to, SceneObject& target) {
    AnimationTrack t;
    t.property = property;
    t.keys = {{0, from}, {0.5f, (from + to) * 0.5f}, {1, to}};
    t.target.set(&target);
    return t;
}

// A door leaf swinging and a drawer sliding, looping so every frame samples mid-key.
AnimationClip swingAndSlide(const char* name, SceneObject& leaf, SceneObject& drawer) {
    AnimationClip c;
    c.name = name;
    c.loop = true;
    c.tracks = {track("localRotation", {0, 0, 0}, {0, 90, 0}, leaf),
                track("localPosition", {0, 0, 0}, {0, 0, 0.4f}, drawer)};
    return c;
}

Animator& addController(Scene& scene, int index) {
    SceneObject& door = scene.createObject("Door" + std::to_string(index));
    SceneObject& leaf = scene.createObject("Leaf", &door);
    SceneObject& drawer = scene.createObject("Drawer", &door);
    Animator& a = door.add<Animator>();
    a.states = {swingAndSlide("Open", leaf, drawer), swingAndSlide("Close", leaf, drawer)};
    a.parameters = {{"open", "bool", false}, {"shut", "trigger", false}};
    a.transitions = {{"Close", "Open", {{"open", true}}, false, 1},
                     {"Open", "Close", {{"open", false}}, false, 1},
                     {"*", "Close", {{"shut"}}, false, 1}};
    a.defaultState = "Close";
    return a;
}

struct Rig {
    Rig() {
        installAnimation(t.engine);
        Scene& scene = t.scene();
        for (int i = 0; i < kControllers; ++i)
            controllers.push_back(&addController(scene, i));
        t.frames(2);
    }
    test::TestEngine t;
    std::vector<Animator*> controllers;
};

// Poses only: every controller stays in its looping state.
void Frame200Controllers(benchmark::State& state) {
    Rig rig;
    for (auto _ : state)
        rig.t.engine.scene()->frame(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * kControllers);
}
BENCHMARK(Frame200Controllers);

// Every controller flips its bool each frame, so each frame also fires 200 transitions.
void Frame200ControllersSwitchingState(benchmark::State& state) {
    Rig rig;
    bool open = false;
    for (auto _ : state) {
        open = !open;
        for (Animator* a : rig.controllers)
            a->setBool("open", open);
        rig.t.engine.scene()->frame(1.f / 60.f);
    }
    state.SetItemsProcessed(state.iterations() * kControllers);
}
BENCHMARK(Frame200ControllersSwitchingState);

// The same scene objects without animation, for the frame loop's own share.
void Frame600ObjectsWithoutAnimation(benchmark::State& state) {
    test::TestEngine t;
    Scene& scene = t.scene();
    for (int i = 0; i < kControllers; ++i) {
        SceneObject& door = scene.createObject("Door" + std::to_string(i));
        scene.createObject("Leaf", &door);
        scene.createObject("Drawer", &door);
    }
    for (auto _ : state)
        scene.frame(1.f / 60.f);
}
BENCHMARK(Frame600ObjectsWithoutAnimation);

} // namespace
} // namespace nl
