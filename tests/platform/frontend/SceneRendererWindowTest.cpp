// What the scene renderer draws in a small window: shapes drawn only by their faces towards the
// eye still show from wherever they can be seen, inside included, and the level with 4x
// multisampling smooths a shape's edges. Skips without a display.
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/frontend/Frontend.h"
#include "platform/frontend/Screenshot.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/setup/Services.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <set>

namespace nl::test {
namespace {

constexpr int kWidth = 320, kHeight = 240;

struct Case {
    const char* kind;
    float eyeZ; // the shape is centred on the origin; the eye looks along +z from (0, 0, eyeZ)
    Vec3 size;  // a negative edge mirrors the shape, which turns its faces' winding round
};

class SceneRendererWindowTest : public ::testing::TestWithParam<Case> {
  protected:
    // One glowing shape over a black background, no lights.
    void open(const Case& c) {
        installServices(t.engine, services, true);
        Scene& scene = t.scene();
        SceneObject& object = scene.createObject("Shape");
        object.setLocalScale(glm::sign(c.size));
        auto& r = object.add<MeshRenderer>();
        r.shape = c.kind;
        r.size = glm::abs(c.size);
        r.color = Color{0.8f, 0.8f, 0.8f, 1};
        r.emission = 1;
        SceneObject& eye = scene.createObject("Eye");
        eye.setPosition(Vec3(0, 0, c.eyeZ));
        Camera& camera = eye.add<Camera>();
        camera.drawSky = false;
        camera.nearClip = 0.05f;
        scene.finishLoading();
        frontend = std::make_unique<Frontend>(t.engine, services.quality);
        std::string error;
        if (!frontend->open(FrontendOptions{kWidth, kHeight, false, false}, error)) {
            frontend.reset();
            GTEST_SKIP() << "no display for the window test (" << error << ")";
        }
    }
    Image frame(int level) {
        services.quality.setQualityLevel(level);
        Image image;
        frontend->frame(1.f / 60.f);
        frontend->frame(1.f / 60.f, &image);
        return image;
    }
    static int red(const Image& image, int x, int y) {
        return static_cast<int>(image.at(x, y) >> 24);
    }

    TestEngine t;
    Services services;
    std::unique_ptr<Frontend> frontend;
};

TEST_P(SceneRendererWindowTest, TheShapeFillsTheMiddleOfTheView) {
    open(GetParam());
    if (!frontend)
        return;
    EXPECT_GT(red(frame(0), kWidth / 2, kHeight / 2), 150);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SceneRendererWindowTest,
    ::testing::Values(Case{"box", -3, {1, 1, 1}}, Case{"sphere", -3, {1, 1, 1}},
                      Case{"cylinder", -3, {1, 1, 1}}, Case{"capsule", -3, {1, 2, 1}},
                      Case{"box", -3, {-1, 1, 1}},     // mirrored
                      Case{"box", -0.5f, {4, 4, 4}},    // from inside
                      Case{"sphere", -0.2f, {4, 4, 4}}, // from inside
                      Case{"box", -2.03f, {4, 4, 4}})); // the near plane cuts into it

// The box's slanted edge: with one sample a pixel is the box's or the background's; with 4x
// multisampling the edge pixels take the shades between.
TEST_F(SceneRendererWindowTest, TheHighLevelSmoothsEdges) {
    open(Case{"box", -3, {1, 1, 1}});
    if (!frontend)
        return;
    t.engine.scene()->findPath("Shape")->setEulerAngles(Vec3(0, 0, 20));
    auto shadesBetween = [this](int level) {
        const Image image = frame(level);
        std::set<int> shades;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (const int v = red(image, x, y); v > 20 && v < red(image, kWidth / 2, kHeight / 2) - 20)
                    shades.insert(v);
        return shades.size();
    };
    EXPECT_LT(shadesBetween(0), 3u);
    EXPECT_GT(shadesBetween(2), 3u);
}

} // namespace
} // namespace nl::test
