/*
 * Runs the current scene one frame at a time and swaps scenes between frames. A load requested
 * during a frame waits in pendingLoad_ until the scene's frame has returned, so a scene is not
 * destroyed while its own code is running. loadSceneFile and setScene, by contrast, replace it at
 * once.
 */
#include "platform/core/Engine.h"

#include "platform/core/Browser.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"

namespace nl {

Engine::Engine(const EngineConfig& config)
    : config_(config), log_(config.logPath),
      settings_(std::make_unique<SettingsStore>(config.settingsPath, log_,
                                                config.makeSettingsFolder)),
      random_(config.seed) {
    if (!config.contentDir.empty())
        if (auto error = scenes_.load(config.contentDir))
            log_.warning(*error);
}

Engine::~Engine() {
    // The scene goes first, while the log, settings and registries it can reach still exist;
    // settings changed during its teardown are then part of the flush.
    scene_.reset();
    settings_->flush();
}

std::unique_ptr<Scene> Engine::createScene(const std::string& name) {
    auto scene = std::make_unique<Scene>(*this, name);
    for (auto& setup : setups_)
        setup(*scene);
    return scene;
}

Scene& Engine::setScene(std::unique_ptr<Scene> scene) {
    scene_.reset();
    scene_ = std::move(scene);
    return *scene_;
}

Scene* Engine::loadSceneFile(const std::string& path) {
    SceneLoader loader(*this);
    auto scene = loader.load(path);
    for (const auto& e : loader.errors())
        log_.error(e.message());
    // On failure the current scene stays in place.
    if (!scene)
        return nullptr;
    return &setScene(std::move(scene));
}

void Engine::frame(float seconds) {
    if (scene_)
        scene_->frame(seconds);
    settings_->flush();
    performPendingLoad();
}

void Engine::performPendingLoad() {
    if (!pendingLoad_)
        return;
    // Copying and clearing the request first lets one made during the load survive to the next
    // frame, and keeps a failed one from repeating.
    const auto request = *pendingLoad_;
    pendingLoad_.reset();
    const SceneRegistry::Entry* entry = std::holds_alternative<int>(request)
                                            ? scenes_.at(std::get<int>(request))
                                            : scenes_.named(std::get<std::string>(request));
    if (!entry) {
        log_.error(std::holds_alternative<int>(request)
                       ? "no scene registered at index " + std::to_string(std::get<int>(request))
                       : "no scene registered as \"" + std::get<std::string>(request) + "\"");
        return;
    }
    const bool absolute = !entry->file.empty() && entry->file.front() == '/';
    loadSceneFile(absolute ? entry->file : config_.contentDir + "/" + entry->file);
}

bool Engine::openUrl(const std::string& url) { return nl::openUrl(url, config_.allowedUrls, log_); }

} // namespace nl
