// What the front end does each frame before drawing: pick the active camera and cull every
// live renderer's world box against its view volume.
#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace nl {
namespace {

// Measures culling over 200 or 2000 props laid out once, with nothing moved between iterations, so
// the work stays the same. Each iteration goes from the RenderWorld's camera to a frustum, then
// tests the bounds of the renderers one by one, without drawing.
void cullRenderers(benchmark::State& state) {
    GraphicsQuality quality;
    test::TestEngine t;
    installRender(t.engine, quality);
    Scene& scene = t.scene();
    SceneObject& cam = scene.createObject("Cam");
    cam.setEulerAngles({0, 20, 0});
    cam.add<Camera>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        SceneObject& o = scene.createObject("Prop");
        // Rows of 40: i = 85 gives x = -15, z = -8, the integer division choosing the row.
        o.setPosition({static_cast<float>(i % 40) - 20, 0, static_cast<float>(i / 40) - 10});
        o.setEulerAngles({0, static_cast<float>(i * 7 % 360), 0});
        o.add<MeshRenderer>();
    }
    RenderWorld& world = *scene.system<RenderWorld>();
    for (auto _ : state) {
        // Dereferenced directly, so the set-up has to leave a camera in the scene.
        const Camera& active = *world.activeCamera();
        const Frustum frustum = Frustum::fromViewProjection(active.viewProjection(world.aspect()));
        int visible = 0;
        for (const MeshRenderer* r : world.renderers())
            visible += frustum.intersects(r->worldBounds());
        benchmark::DoNotOptimize(visible);
    }
    // Counts renderers, so the rate compares across both sizes.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(cullRenderers)->Arg(200)->Arg(2000);

} // namespace
} // namespace nl
