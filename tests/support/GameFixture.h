#pragma once
// A headless engine with every platform service and every game behaviour, for game tests.
#include "game/GameRegistry.h"
#include "platform/core/SceneLoader.h"
#include "platform/setup/Services.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nl::test {

struct GameFixture : TestEngine {
    explicit GameFixture(uint64_t seed = 1, std::vector<std::string> allowedUrls = {})
        : TestEngine(seed, std::move(allowedUrls)) {
        installServices(engine, services, true);
        registerGameBehaviours(engine.registry());
    }
    /// Builds a scene from scene-file text and makes it current; fails the test on errors.
    Scene* load(const std::string& json, const std::string& name = "fixture.json") {
        SceneLoader loader(engine);
        auto scene = loader.loadText(json, name);
        for (const auto& e : loader.errors())
            ADD_FAILURE() << e.message();
        return scene ? &engine.setScene(std::move(scene)) : nullptr;
    }
    /// Loads the game's house and makes it current; fails the test (by throwing) on errors.
    Scene& loadHouse() {
        SceneLoader loader(engine);
        auto scene = loader.load(NL_SOURCE_DIR "/content/house.json");
        for (const auto& e : loader.errors())
            ADD_FAILURE() << e.message();
        if (!scene)
            throw std::runtime_error("the house did not load");
        return engine.setScene(std::move(scene));
    }

    Services services;
};

} // namespace nl::test
