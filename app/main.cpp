// The nightlatch executable: parses the flags, sets up the engine and runs the game loop.
#include "app/CommandLine.h"
#include "app/SceneMap.h"
#include "game/GameRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/frontend/Frontend.h"
#include "platform/setup/Services.h"

#include <chrono>
#include <filesystem>
#include <iostream>

using namespace nl;

namespace {

int checkScene(Engine& engine, const std::string& file) {
    SceneLoader loader(engine);
    auto scene = loader.load(file);
    for (const auto& e : loader.errors())
        std::cout << "error: " << e.message() << '\n';
    if (!scene)
        return 1;
    for (const auto& unset : unsetReferences(*scene))
        std::cout << file << ": unset reference: " << unset << '\n';
    std::cout << file << ": ok\n";
    return 0;
}

// The menu scene once it exists; the sandbox until then.
std::string defaultScene(Engine& engine) {
    const std::string dir = engine.config().contentDir;
    const SceneRegistry::Entry* menu = engine.scenes().at(0);
    if (menu && std::filesystem::exists(dir + "/" + menu->file))
        return dir + "/" + menu->file;
    return dir + "/sandbox.json";
}

int writeMap(Engine& engine, const std::string& file) {
    std::string error;
    if (!writeSceneMap(*engine.scene(), file, SceneMapOptions{}, error)) {
        std::cerr << "nightlatch: " << error << '\n';
        return 1;
    }
    std::cout << "map written to " << file << '\n';
    return 0;
}

int runHeadless(Engine& engine, int frames) {
    const float dt = 1.f / 60.f;
    for (int i = 0; (frames < 0 || i < frames) && !engine.quitRequested(); ++i)
        engine.frame(dt);
    return 0;
}

int runWindowed(Engine& engine, Services& services, const CommandLine& cl) {
    Frontend frontend(engine, services.quality);
    std::string error;
    if (!frontend.open(FrontendOptions{cl.width, cl.height, cl.fullscreen}, error)) {
        std::cerr << "nightlatch: cannot open the game window: " << error
                  << " (--headless runs without a display)\n";
        return 1;
    }
    return frontend.run(cl.frames, cl.screenshotFile);
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto cl = parseCommandLine(argc, argv, error);
    if (!cl) {
        std::cerr << "nightlatch: " << error << '\n';
        return 2;
    }
    if (cl->help) {
        std::cout << usage();
        return 0;
    }
    EngineConfig config;
    config.settingsPath = SettingsStore::resolvePath(cl->settingsFile);
    config.logPath = cl->logFile;
    config.contentDir = NL_CONTENT_DIR;
    config.seed =
        cl->seed
            ? cl->seed
            : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Engine engine(config);
    Services services;
    if (cl->quality >= 0)
        services.quality.setQualityLevel(cl->quality);
    installServices(engine, services,
                    cl->headless || !cl->checkScene.empty() || !cl->mapFile.empty());
    registerGameBehaviours(engine.registry());
    if (!cl->checkScene.empty())
        return checkScene(engine, cl->checkScene);
    if (!engine.loadSceneFile(cl->scene.empty() ? defaultScene(engine) : cl->scene)) {
        std::cerr << "nightlatch: the scene could not be loaded (see the errors above)\n";
        return 1;
    }
    if (!cl->mapFile.empty())
        return writeMap(engine, cl->mapFile);
    return cl->headless ? runHeadless(engine, cl->frames) : runWindowed(engine, services, *cl);
}
