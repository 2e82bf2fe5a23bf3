// Costs of pointer routing over a game screen's worth of interface.
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InstallUi.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace nl {
namespace {

// Times a single pointer ray cast and whole frames with two fingers dragging, each on a Hud built
// before the loop. Hud installs input and interface, then creates the look area ahead of the
// button panels under one canvas. The look area carries a Field, whose count of drags the second
// benchmark reads at its end.
struct Field : Behaviour, PointerHandler {
    int drags = 0;
    void onDrag(const PointerEvent&) override { ++drags; }
};

// 20 panels of 15 buttons each (300 targets) over a full-screen look area, like the house HUD.
struct Hud {
    test::TestEngine t;
    // Declared after t because members initialise in declaration order and this one uses t.engine.
    Input& input = installInput(t.engine);
    Scene* scene = nullptr;
    Field* look = nullptr;
    Hud() {
        installUi(t.engine, input);
        input.setScreenSize({2340, 1080});
        scene = &t.scene();
        SceneObject& canvas = scene->createObject("Canvas");
        canvas.add<Canvas>();
        SceneObject& area = scene->createObject("Look", &canvas);
        area.add<UiRect>().sizeDelta = Vec2(3000, 2000);
        area.add<UiImage>();
        look = &area.add<Field>();
        for (int p = 0; p < 20; ++p) {
            SceneObject& panel = scene->createObject("Panel", &canvas);
            panel.add<UiRect>().anchoredPosition = Vec2(-900 + 90 * p, 400);
            for (int b = 0; b < 15; ++b) {
                SceneObject& button = scene->createObject("Button", &panel);
                UiRect& r = button.add<UiRect>();
                r.sizeDelta = Vec2(60, 20);
                // Buttons 20 high at a pitch of 25 leave gaps of 5.
                r.anchoredPosition = Vec2(0, -25.f * b);
                button.add<UiImage>();
            }
        }
        // Runs one frame here so that first-frame work stays out of the timing.
        t.frames(1);
    }
};

void RaycastThroughThreeHundredTargets(benchmark::State& state) {
    Hud hud;
    UiSystem& ui = *hud.scene->system<UiSystem>();
    for (auto _ : state)
        benchmark::DoNotOptimize(ui.raycast({1800, 200})); // misses every button: worst case
}
BENCHMARK(RaycastThroughThreeHundredTargets);

void FrameWithTwoFingersDragging(benchmark::State& state) {
    Hud hud;
    hud.input.pointerDown(0, {1800, 200});
    hud.input.pointerDown(1, {1900, 300});
    // Lets the presses be handled before the first move; neither finger is lifted afterwards.
    hud.t.frames(1);
    float x = 0;
    for (auto _ : state) {
        // Climbs to 101, then returns to 0, so both fingers change position on every frame,
        // including the jump back.
        x = x > 100 ? 0 : x + 1;
        hud.input.pointerMove(0, {1800 + x, 200});
        hud.input.pointerMove(1, {1900, 300 + x});
        hud.t.frames(1);
    }
    benchmark::DoNotOptimize(hud.look->drags);
}
BENCHMARK(FrameWithTwoFingersDragging);

} // namespace
} // namespace nl
