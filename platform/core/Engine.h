#pragma once
// The application context: log, settings store, random numbers, component classes, the scene
// registry and the current scene. Behaviours reach it through their scene.
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/SettingsStore.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace nl {

class Scene;

struct EngineConfig {
    /// The settings file (see SettingsStore::resolvePath).
    std::string settingsPath;
    /// Writes of the settings make its folder when missing (its default location only).
    bool makeSettingsFolder = false;
    /// A log file; empty logs to stderr only.
    std::string logPath;
    /// Seed of the random numbers.
    uint64_t seed = 1;
    /// Folder of the scene files and of scenes.json.
    std::string contentDir;
    /// The only web addresses openUrl may open (settings of the build).
    std::vector<std::string> allowedUrls;
};

class Engine {
public:
    explicit Engine(const EngineConfig& config);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    Log& log() { return log_; }
    SettingsStore& settings() { return *settings_; }
    Random& random() { return random_; }
    ComponentRegistry& registry() { return registry_; }
    SceneRegistry& scenes() { return scenes_; }
    const EngineConfig& config() const { return config_; }

    /// Adds a step run on every new scene before its objects are built (installs systems).
    void addSceneSetup(std::function<void(Scene&)> setup) { setups_.push_back(std::move(setup)); }
    /// A new empty scene with every system installed; not yet the current one.
    std::unique_ptr<Scene> createScene(const std::string& name);
    /// Makes `scene` the current scene, replacing (and destroying) the previous one.
    Scene& setScene(std::unique_ptr<Scene> scene);
    /// Loads a scene file now and makes it current; null (and errors logged) when it fails.
    Scene* loadSceneFile(const std::string& path);
    /// The current scene, or null.
    Scene* scene() { return scene_.get(); }

    /// Loads the registered scene `index` / `name` at the end of this frame.
    void loadScene(int index) { pendingLoad_ = index; }
    void loadScene(const std::string& name) { pendingLoad_ = name; }

    /// Runs one frame of the current scene, then saves the settings and performs a pending load.
    void frame(float seconds);
    /// Asks the app to quit after this frame.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// Opens an allowed http/https address in the system browser; false when refused.
    bool openUrl(const std::string& url);

private:
    void performPendingLoad();

    EngineConfig config_;
    Log log_;
    std::unique_ptr<SettingsStore> settings_;
    Random random_;
    ComponentRegistry registry_;
    SceneRegistry scenes_;
    std::vector<std::function<void(Scene&)>> setups_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::variant<int, std::string>> pendingLoad_;
    bool quitRequested_ = false;
};

} // namespace nl
