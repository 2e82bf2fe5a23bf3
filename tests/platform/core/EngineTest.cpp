/*
 * Runs a small Engine frame by frame to check how one scene replaces another. The fixture writes a
 * scene list and two scene files; the menu holds a Loader whose start() changes a setting and asks
 * for the next scene. The tests call frame() after loadScene() before they look at the scene.
 */
#include "platform/core/Behaviour.h"
#include "tests/support/TestEngine.h"

#include <fstream>
#include <gtest/gtest.h>

namespace nl {
namespace {

void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Loads the next registered scene from its start, as a menu button would.
struct Loader : Behaviour {
    // Filled from the "fields" of the scene file through reflect(), before start() reads it.
    std::string next;
    void start() override {
        settings().setInt("Difficulty", 3);
        engine().loadScene(next);
    }
    void reflect(Reflector& r) override { r.field("next", next); }
};

class EngineTest : public ::testing::Test {
protected:
    // The files are written before the engine is built on their folder. Loader is registered
    // before a test loads the menu, since a scene naming an unknown component type does not load.
    EngineTest() {
        dir = std::filesystem::path(test::tempPath("scenes.json")).parent_path().string();
        write(dir + "/scenes.json", R"({"scenes": [{"name": "menu", "file": "menu.json"},
                                                    {"name": "house", "file": "house.json"}]})");
        write(dir + "/menu.json",
              R"({"objects": [{"name": "Menu", "components": [{"type": "Loader", "fields": {"next": "house"}}]}]})");
        write(dir + "/house.json", R"({"objects": [{"name": "Player"}]})");
        EngineConfig c = test::TestEngine::config(1);
        c.contentDir = dir;
        engine = std::make_unique<Engine>(c);
        engine->log().setStderrLevel(LogLevel::Error);
        engine->log().addSink([this](LogLevel, std::string_view l) { lines.emplace_back(l); });
        engine->registry().add<Loader>("Loader");
    }
    std::string dir;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> lines;
};

TEST_F(EngineTest, LoadingByIndexOrNameReplacesTheSceneAndOnlyTheSettingsCarryOver) {
    engine->loadScene(0);
    // After this frame the menu is the current scene but its Loader has not started, otherwise the
    // name checked below would already be "house".
    engine->frame(0.02f);
    ASSERT_NE(engine->scene(), nullptr);
    EXPECT_EQ(engine->scene()->name(), "menu");
    // Slows the menu's clock, so that finding 1 in the house later proves the value was not
    // carried over.
    engine->scene()->time().timeScale = 0.5f;
    engine->frame(0.02f); // the menu's start asks for the house at the end of this frame
    ASSERT_NE(engine->scene(), nullptr);
    EXPECT_EQ(engine->scene()->name(), "house");
    EXPECT_EQ(engine->scene()->find("Menu"), nullptr);
    EXPECT_NE(engine->scene()->find("Player"), nullptr);
    EXPECT_EQ(engine->settings().getInt("Difficulty"), 3);
    EXPECT_EQ(engine->scene()->time().timeScale, 1.f) << "a new scene starts with its own clock";
}

TEST_F(EngineTest, AnUnknownSceneIsLoggedAndTheCurrentOneStays) {
    engine->loadScene("house");
    engine->frame(0.02f);
    // The list holds two scenes, at index 0 and 1, so 7 names none.
    engine->loadScene(7);
    engine->frame(0.02f);
    EXPECT_EQ(engine->scene()->name(), "house");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "no scene registered at index 7"), lines.end());
}

} // namespace
} // namespace nl
