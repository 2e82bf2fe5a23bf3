// The nightlatch executable: parses the flags, sets up the engine and runs the game loop.
#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/ReplayRun.h"
#include "app/SceneMap.h"
#include "game/GameRegistry.h"
#include "game/menus/MenuLinks.h"
#include "game/menus/SettingsKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/ScenePaths.h"
#include "platform/frontend/Frontend.h"
#include "platform/replay/HeadlessLoop.h"
#include "platform/replay/ReplaySession.h"
#include "platform/setup/Services.h"

#include <chrono>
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
    // A spawned copy of such a template would miss its scene reference.
    const auto unbound = unboundTemplatePaths(*scene);
    for (const auto& path : unbound)
        std::cout << "error: " << file << ": template reference names no scene object: " << path << '\n';
    if (!unbound.empty())
        return 1;
    std::cout << file << ": ok\n";
    return 0;
}

// The menu scene, the first one registered.
std::string defaultScene(Engine& engine) {
    const SceneRegistry::Entry* menu = engine.scenes().at(0);
    const std::string file = menu ? menu->file : "menu.json";
    return file.starts_with('/') ? file : engine.config().contentDir + "/" + file;
}

int writeMap(Engine& engine, const std::string& file) {
    engine.frame(0); // behaviours start: the item layout is chosen before it is drawn
    std::string error;
    if (!writeSceneMap(*engine.scene(), file, SceneMapOptions{}, error)) {
        std::cerr << "nightlatch: " << error << '\n';
        return 1;
    }
    std::cout << "map written to " << file << '\n';
    return 0;
}

int runWindowed(Engine& engine, Services& services, const CommandLine& cl,
                ReplaySession& session) {
    Frontend frontend(engine, services.quality);
    frontend.setSession(&session);
    std::string error;
    // A run of a fixed number of frames (a screenshot, a check) draws exactly those frames:
    // another window taking the focus on the same display must not pause it part way.
    const bool pauseWhenUnfocused = cl.frames < 0;
    if (!frontend.open(FrontendOptions{cl.width, cl.height, cl.fullscreen, pauseWhenUnfocused},
                       error)) {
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
    ReplayOptions replay = cl->replay;
    replay.keepInMemory = !cl->headless; // for F2
    ReplaySession session(replay);
    if (!session.prepare()) {
        std::cerr << "nightlatch: " << session.error() << '\n';
        return 1;
    }
    const auto settings = session.settingsPath(SettingsStore::resolvePath(cl->settingsFile));
    if (!settings) {
        std::cerr << "nightlatch: " << session.error() << '\n';
        return 1;
    }
    EngineConfig config;
    config.settingsPath = *settings;
    config.logPath = cl->logFile;
    config.contentDir = NL_CONTENT_DIR;
    config.allowedUrls = menuLinks();
    config.seed = session.seed(
        cl->seed
            ? cl->seed
            : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    Engine engine(config);
    Services services;
    if (cl->quality >= 0)
        services.quality.setQualityLevel(cl->quality);
    installServices(engine, services,
                    cl->headless || !cl->checkScene.empty() || !cl->mapFile.empty());
    registerGameBehaviours(engine.registry());
    if (!cl->checkScene.empty())
        return checkScene(engine, cl->checkScene);
    // The bot plays the house itself, not the menu that leads there.
    const std::string wanted = !cl->scene.empty() ? cl->scene
                               : cl->autoplay     ? config.contentDir + "/house.json"
                                                  : defaultScene(engine);
    const std::string start = session.startScene(wanted, config.contentDir);
    // Before the session notes the settings, so a recording replays on the same layout.
    if (cl->layout > 0)
        keys::randomNR.write(engine.settings(), cl->layout);
    session.configure(engine, services.quality, start);
    if (!engine.loadSceneFile(start)) {
        std::cerr << "nightlatch: the scene could not be loaded (see the errors above)\n";
        return 1;
    }
    if (!cl->mapFile.empty())
        return writeMap(engine, cl->mapFile);
    if (!session.begin())
        return endSession(session, 1);
    if (cl->autoplay)
        session.setInputScript(autoplayScript(engine));
    if (cl->headless) {
        runHeadless(engine, session, cl->frames);
        return endSession(session, 0);
    }
    return endSession(session, runWindowed(engine, services, *cl, session));
}
