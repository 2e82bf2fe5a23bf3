// The nightlatch executable: parses the flags, sets up the engine and runs the game loop.
#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/ReplayRun.h"
#include "app/RunPaths.h"
#include "app/SceneCheck.h"
#include "app/SceneMap.h"
#include "app/StopSignals.h"
#include "game/GameRegistry.h"
#include "game/menus/MenuLinks.h"
#include "game/menus/SettingsKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/frontend/Frontend.h"
#include "platform/replay/HeadlessLoop.h"
#include "platform/replay/ReplaySession.h"
#include "platform/setup/Services.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <optional>

using namespace nl;

namespace {

// The menu scene, the first one registered.
std::string defaultScene(Engine& engine) {
    // With no scene registered, the entry is null and the name falls back to menu.json.
    const SceneRegistry::Entry* menu = engine.scenes().at(0);
    const std::string file = menu ? menu->file : "menu.json";
    // An absolute path is used as it stands; a relative one is looked up in the content folder.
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
    // On the heap, as the engine and the session: in the page the frame loop outlives the stack
    // (Frontend::run).
    auto frontend = std::make_unique<Frontend>(engine, services.quality);
    frontend->setSession(&session);
    std::string error;
    // A run of a fixed number of frames (a screenshot, a check) draws exactly those frames:
    // another window taking the focus on the same display must not pause it part way.
    const bool pauseWhenUnfocused = cl.frames < 0;
    if (!frontend->open(FrontendOptions{cl.width, cl.height, cl.fullscreen, pauseWhenUnfocused},
                        error)) {
        std::cerr << "nightlatch: cannot open the game window: " << error
                  << " (--headless runs without a display)\n";
        return 1;
    }
    return frontend->run(cl.frames, cl.screenshotFile);
}

// The settings file of this run, refused with a message when it or any other path the flags
// name cannot be used; nothing is opened, made or moved before this says yes.
std::optional<std::string> settingsFileOf(const CommandLine& cl, ReplaySession& session) {
    const bool named = !SettingsStore::defaultLocation(cl.settingsFile);
    const std::string live = SettingsStore::resolvePath(cl.settingsFile);
    const bool replay = !cl.replay.replayFile.empty();
    if (auto problem = checkRunPaths(cl, replay ? std::string() : live, named)) {
        std::cerr << "nightlatch: " << *problem << '\n';
        return std::nullopt;
    }
    auto settings = session.settingsPath(live);
    if (!settings)
        std::cerr << "nightlatch: " << session.error() << '\n';
    return settings;
}

EngineConfig engineConfig(const CommandLine& cl, const ReplaySession& session,
                          const std::string& settings) {
    EngineConfig config;
    config.settingsPath = settings;
    config.makeSettingsFolder =
        cl.replay.replayFile.empty() && SettingsStore::defaultLocation(cl.settingsFile);
    config.logPath = cl.logFile;
    config.contentDir = NL_CONTENT_DIR;
    config.allowedUrls = menuLinks();
    const auto clock = std::chrono::steady_clock::now().time_since_epoch().count();
    config.seed = session.seed(cl.seed ? *cl.seed : static_cast<uint64_t>(clock));
    return config;
}

// The game loop, windowed or headless, once the start scene is loaded.
int play(Engine& engine, Services& services, const CommandLine& cl, ReplaySession& session) {
    if (!session.begin())
        return endSession(session, 1);
    auto autoplayFailed = std::make_shared<bool>(false);
    if (cl.autoplay)
        session.setInputScript(autoplayScript(engine, cl.headless, cl.frames, autoplayFailed));
    int status = 0;
    if (cl.headless) {
        catchStopSignals();
        const int64_t ran = runHeadless(engine, session, cl.frames, [] { return stopSignal() != 0; });
        if (stopSignal())
            std::cerr << "nightlatch: stopped by signal " << stopSignal() << " after " << ran
                      << " frames\n";
    } else {
        status = runWindowed(engine, services, cl, session);
    }
    return endSession(session, *autoplayFailed ? 1 : status);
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
    auto sessionOwner = std::make_unique<ReplaySession>(replay);
    ReplaySession& session = *sessionOwner;
    if (!session.prepare()) {
        std::cerr << "nightlatch: " << session.error() << '\n';
        return 1;
    }
    const auto settings = settingsFileOf(*cl, session);
    if (!settings)
        return 1;
    const EngineConfig config = engineConfig(*cl, session, *settings);
    // On the heap, as the session: in the page the frame loop outlives main's stack.
    auto engineOwner = std::make_unique<Engine>(config);
    Engine& engine = *engineOwner;
    if (!engine.settings().refused().empty()) {
        std::cerr << "nightlatch: " << engine.settings().refused() << '\n';
        return 1;
    }
    auto servicesOwner = std::make_unique<Services>();
    Services& services = *servicesOwner;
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
    return play(engine, services, *cl, session);
}
