// At the quality level that draws shadows, the first spot or directional light casts them:
// a box lit from the side darkens the floor beside it, as seen from straight above.
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/frontend/Frontend.h"
#include "platform/frontend/Screenshot.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/setup/Services.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace nl::test {
namespace {

class ShadowWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        installServices(t.engine, services, true);
        Scene& scene = t.scene();
        SceneObject& floor = scene.createObject("Floor");
        auto& plane = floor.add<MeshRenderer>();
        plane.shape = "plane";
        plane.size = Vec3(10, 0, 10);
        SceneObject& block = scene.createObject("Block");
        block.setPosition(Vec3(0, 1, 0));
        block.add<MeshRenderer>().size = Vec3(1, 2, 1);
        SceneObject& sun = scene.createObject("Sun");
        sun.setEulerAngles(Vec3(45, 90, 0)); // down and towards +x
        auto& light = sun.add<Light>();
        light.type = "directional";
        light.intensity = 2;
        SceneObject& eye = scene.createObject("Eye");
        eye.setPosition(Vec3(0, 8, 0));
        eye.setEulerAngles(Vec3(90, 0, 0)); // looking straight down
        eye.add<Camera>().drawSky = false;
        scene.finishLoading();
        frontend = std::make_unique<Frontend>(t.engine, services.quality);
        std::string error;
        if (!frontend->open(FrontendOptions{320, 240, false, false}, error)) {
            frontend.reset();
            GTEST_SKIP() << "no display for the window test (" << error << ")";
        }
    }
    // Brightness of the floor 1.5 m beside the block on the side away from the light.
    float floorBesideBlock(int level) {
        services.quality.setQualityLevel(level);
        Image image;
        frontend->frame(1.f / 60.f);
        frontend->frame(1.f / 60.f, &image);
        const Vec3 spot(1.5f, 0, 0);
        const Vec4 clip =
            t.engine.scene()->findPath("Eye")->get<Camera>()->viewProjection(320.f / 240.f) *
            Vec4(spot, 1);
        const int x = static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * 320);
        const int y = static_cast<int>((clip.y / clip.w * 0.5f + 0.5f) * 240);
        return static_cast<float>(image.at(x, y) >> 24);
    }

    TestEngine t;
    Services services;
    std::unique_ptr<Frontend> frontend;
};

TEST_F(ShadowWindowTest, OnlyTheHighLevelDarkensTheFloorInTheBlocksShadow) {
    const float medium = floorBesideBlock(1);
    const float high = floorBesideBlock(2);
    EXPECT_GT(medium, 60.f);
    EXPECT_LT(high, medium * 0.6f);
}

} // namespace
} // namespace nl::test
