#pragma once
// A headless engine for tests: settings in a fresh temporary file, the log captured.
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace nl::test {

inline std::string tempPath(const std::string& name) {
    static int counter = 0;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("nightlatch-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids come round again over a long run: what an earlier test left here is not ours.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

struct TestEngine {
    /// `allowedUrls`: the web addresses the engine may open (none unless a test needs some).
    explicit TestEngine(uint64_t seed = 1, std::vector<std::string> allowedUrls = {})
        : engine(config(seed, std::move(allowedUrls))) {
        engine.log().setStderrLevel(LogLevel::Error);
        engine.log().addSink([this](LogLevel level, std::string_view line) {
            lines.push_back(std::string(logLevelName(level)) + ": " + std::string(line));
        });
    }
    static EngineConfig config(uint64_t seed, std::vector<std::string> allowedUrls = {}) {
        EngineConfig c;
        c.settingsPath = tempPath("settings.json");
        c.seed = seed;
        c.allowedUrls = std::move(allowedUrls);
        return c;
    }
    /// A new empty scene made current.
    Scene& scene() { return engine.setScene(engine.createScene("test")); }
    /// Runs `n` frames of `dt` seconds.
    void frames(int n, float dt = 1.f / 50.f) {
        for (int i = 0; i < n; ++i)
            engine.frame(dt);
    }
    /// Number of captured log lines containing `text`.
    int logged(const std::string& text) const {
        int n = 0;
        for (auto& l : lines)
            n += l.find(text) != std::string::npos;
        return n;
    }

    Engine engine;
    std::vector<std::string> lines;
};

} // namespace nl::test
