#pragma once
// A headless engine with the render service installed and an empty current scene.
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/RenderWorld.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace nl::test {

class RenderFixture : public ::testing::Test {
  protected:
    RenderFixture() {
        installRender(t.engine, quality);
        scene = &t.scene();
        world = scene->system<RenderWorld>();
    }

    /// A camera object at `position` turned by `eulerDegrees`.
    Camera& addCamera(const std::string& name, Vec3 position = Vec3{0},
                      Vec3 eulerDegrees = Vec3{0}) {
        SceneObject& o = scene->createObject(name);
        o.setPosition(position);
        o.setEulerAngles(eulerDegrees);
        return o.add<Camera>();
    }

    GraphicsQuality quality; // outlives the engine, as the front end's does
    TestEngine t;
    Scene* scene = nullptr;
    RenderWorld* world = nullptr;
};

} // namespace nl::test
