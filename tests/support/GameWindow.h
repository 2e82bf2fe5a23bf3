#pragma once
// The game in a real window, for the window tests (Xvfb in CI): an engine on the game's own
// content with every behaviour registered, its services and a front end, stepped and drawn a
// frame of 1/60 s at a time, and clicked as a mouse would.
#include "game/GameRegistry.h"
#include "platform/core/Engine.h"
#include "platform/frontend/Frontend.h"
#include "platform/frontend/Screenshot.h"
#include "platform/setup/Services.h"
#include "platform/ui/UiRect.h"
#include "tests/support/TestEngine.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace nl::test {

class GameWindow {
  protected:
    /// Opens a window of `w` × `h` pixels; false, with the reason in `error`, without a display.
    bool openWindow(int w, int h, std::string& error) {
        EngineConfig config = TestEngine::config(1);
        config.contentDir = NL_SOURCE_DIR "/content"; // the game's own scene list
        engine = std::make_unique<Engine>(config);
        engine->log().setStderrLevel(LogLevel::Error);
        installServices(*engine, services, true);
        registerGameBehaviours(engine->registry());
        frontend = std::make_unique<Frontend>(*engine, services.quality);
        if (!frontend->open(FrontendOptions{w, h, false, false}, error)) {
            frontend.reset();
            return false;
        }
        frontend->drawableSize(width, height);
        return true;
    }
    void closeWindow() {
        frontend.reset();
        engine.reset();
    }
    /// Draws `n` frames and returns the picture of the last.
    Image frames(int n) {
        Image image;
        for (int i = 0; i < n; ++i)
            frontend->frame(1.f / 60.f, i == n - 1 ? &image : nullptr);
        return image;
    }
    /// Game time without drawing.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += 1.f / 60.f)
            engine->frame(1.f / 60.f);
    }
    /// A left click at `p` (pixels from the bottom-left, as the game counts them).
    void clickAt(Vec2 p) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(p.x);
            e.button.y = height - static_cast<int>(p.y);
            SDL_PushEvent(&e);
            frames(1);
        }
    }
    /// A click in the middle of the on-screen control at `path`.
    void click(const std::string& path) {
        const UiBox b = at(path).get<UiRect>()->screenBox();
        clickAt(b.min + b.size * 0.5f);
    }
    /// The object at `path` of the current scene; throws when there is none.
    SceneObject& at(const std::string& path) {
        SceneObject* o = engine->scene()->findPath(path);
        if (!o)
            throw std::runtime_error("no object " + path);
        return *o;
    }
    /// Writes `image` as `name` into $NL_SCREENSHOT_DIR, else into the temporary folder.
    static bool keep(const Image& image, const std::string& name) {
        const char* dir = std::getenv("NL_SCREENSHOT_DIR");
        return writePng(image, dir ? std::string(dir) + "/" + name : tempPath(name));
    }

    Services services;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Frontend> frontend;
    int width = 0, height = 0; // as drawn, which a high-density display may make larger
};

} // namespace nl::test
