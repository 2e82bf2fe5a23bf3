/*
 * Checks the world-space boxes of mesh renderers, the render world's lists of live renderers and
 * lights, and the loading of both components from a scene file. The first tests build objects in
 * the fixture's scene. The last one loads a scene from text and makes it current before it looks
 * at the log and the fields.
 */
#include "platform/render/MeshRenderer.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Light.h"
#include "tests/platform/render/RenderFixture.h"

namespace nl {
namespace {

using MeshRendererTest = test::RenderFixture;

// Compares with a tolerance because a turn by 90 degrees in floats leaves tiny remainders where
// the exact result is 0.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST_F(MeshRendererTest, WorldBoundsFollowTheTransform) {
    SceneObject& parent = scene->createObject("Shelf");
    parent.setPosition({10, 0, 0});
    parent.setLocalScale({2, 2, 2});
    SceneObject& plank = scene->createObject("Plank", &parent);
    plank.setLocalPosition({0, 1, 0});
    plank.setLocalEulerAngles({0, 90, 0});
    MeshRenderer& r = plank.add<MeshRenderer>();
    r.size = {4, 0.2f, 1};
    r.center = {1, 0, 0};

    // The plank sits at (10, 0, 0) + 2 * (0, 1, 0) = (10, 2, 0). Its box centre (1, 0, 0) turns to
    // (0, 0, -1) and doubles to (0, 0, -2), which gives (10, 2, -2).
    const Bounds b = r.worldBounds();
    // Turned 90 degrees, the plank's local x runs along world z; everything doubles.
    expectNear(b.center(), {10, 2, -2});
    expectNear(b.size(), {2, 0.4f, 8});
}

TEST_F(MeshRendererTest, PlaneIsFlat) {
    MeshRenderer& r = scene->createObject("Floor").add<MeshRenderer>();
    r.shape = "plane";
    // The height of 3 must not count: a plane's box has no thickness.
    r.size = {10, 3, 10};
    expectNear(r.worldBounds().size(), {10, 0, 10});
}

TEST_F(MeshRendererTest, LiveRenderersAndLightsAreListed) {
    MeshRenderer& r = scene->createObject("Box").add<MeshRenderer>();
    Light& l = scene->createObject("Lamp").add<Light>();
    EXPECT_EQ(world->renderers().size(), 1u);
    EXPECT_EQ(world->lights().size(), 1u);
    // The two ways of going off are both covered: the renderer is disabled itself, while the
    // light's whole object is deactivated.
    r.setEnabled(false);
    l.object().setActive(false);
    EXPECT_TRUE(world->renderers().empty());
    EXPECT_TRUE(world->lights().empty());
}

TEST_F(MeshRendererTest, SceneFileFieldsAndUnknownNamesReported) {
    SceneLoader loader(t.engine);
    auto loaded = loader.loadText(R"({"objects": [
        {"name": "Lamp", "components": [{"type": "Light", "fields": {"type": "torch", "range": 4}}]},
        {"name": "Veil", "position": [0, 1, 5], "components": [{"type": "MeshRenderer",
            "fields": {"shape": "blob", "size": [1, 2, 1], "color": [0.8, 0.9, 1, 0.5], "emission": 0.3}}]}]})",
                                  "x.json");
    ASSERT_TRUE(loaded);
    Scene& s = t.engine.setScene(std::move(loaded));
    // An unknown shape or light type does not fail the load. Each is logged once, and the
    // component keeps its other fields.
    EXPECT_EQ(t.logged("MeshRenderer on 'Veil': unknown shape 'blob'"), 1);
    EXPECT_EQ(t.logged("Light on 'Lamp': unknown type 'torch'"), 1);
    const MeshRenderer* veil = s.find("Veil")->get<MeshRenderer>();
    EXPECT_FLOAT_EQ(veil->color.a, 0.5f);
    EXPECT_FLOAT_EQ(veil->emission, 0.3f);
    expectNear(veil->worldBounds().center(), {0, 1, 5});
    EXPECT_FLOAT_EQ(s.find("Lamp")->get<Light>()->range, 4);
}

} // namespace
} // namespace nl
