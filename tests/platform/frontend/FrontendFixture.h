/*
 * Loads the sandbox scene into a test engine and lets derived tests reach its objects by path. The
 * services and behaviours are installed before the scene file is loaded, and the scene pointer
 * stays null until that load succeeds.
 */
#pragma once
// The sandbox scene with every service and game behaviour installed, for the front-end tests.
#include "game/GameRegistry.h"
#include "platform/core/Scene.h"
#include "platform/setup/Services.h"
#include "platform/ui/UiRect.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace nl::test {

class SandboxFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        installServices(t.engine, services, true);
        registerGameBehaviours(t.engine.registry());
        scene = t.engine.loadSceneFile(std::string(NL_SOURCE_DIR) + "/content/sandbox.json");
        ASSERT_NE(scene, nullptr);
    }
    SceneObject& object(const char* path) const {
        SceneObject* o = scene->findPath(path);
        // Throwing fails the test with the path in its message, where a null dereference would
        // crash the whole run.
        if (!o)
            throw std::runtime_error(std::string("no object ") + path);
        return *o;
    }
    UiBox box(const char* path) const { return object(path).get<UiRect>()->screenBox(); }
    static Vec2 centre(const UiBox& b) { return b.min + b.size * 0.5f; }

    TestEngine t;
    Services services;
    Scene* scene = nullptr;
};

} // namespace nl::test
