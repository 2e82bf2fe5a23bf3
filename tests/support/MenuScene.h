#pragma once
// The game's scene flow headless: the real menu and intro scenes registered at indices 0 and 1,
// and a small stand-in house (index 2, "house") with the end screens' two menu buttons.
// Controls are operated with real pointer presses at their centres.
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UiDropdown.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiToggle.h"
#include "tests/support/GameFixture.h"

#include <stdexcept>
#include <string>

namespace nl::test {

struct MenuScene : GameFixture {
    static constexpr float kFrame = 1.f / 20.f;

    /// `allowedUrls`: the web addresses the engine may open (the app allows the credits links);
    /// `house`: the scene file registered as the house.
    explicit MenuScene(std::vector<std::string> allowedUrls = {},
                       std::string house = NL_SOURCE_DIR "/tests/data/house-stand-in.json")
        : GameFixture(1, std::move(allowedUrls)) {
        const std::string content = NL_SOURCE_DIR "/content/";
        engine.scenes().add({"menu", content + "menu.json"});
        engine.scenes().add({"intro", content + "intro.json"});
        engine.scenes().add({"house", std::move(house)});
    }

    /// Loads registered scene `index` and runs its first frame (every visible behaviour starts).
    void open(int index) {
        engine.loadScene(index);
        frames(1, kFrame);
        frames(1, kFrame);
    }
    Scene& current() {
        if (!engine.scene())
            throw std::runtime_error("no scene");
        return *engine.scene();
    }
    /// True when the current scene has an object at `path` (the house has "House", ...).
    bool has(std::string_view path) { return current().findPath(path) != nullptr; }
    SceneObject& at(std::string_view path) {
        SceneObject* o = current().findPath(path);
        if (!o)
            throw std::runtime_error("no object " + std::string(path));
        return *o;
    }
    bool shown(std::string_view path) { return at(path).activeInHierarchy(); }
    template <class T> T& get(std::string_view path) {
        T* c = at(path).get<T>();
        if (!c)
            throw std::runtime_error("no component on " + std::string(path));
        return *c;
    }
    Input& input() { return current().system<InputSystem>()->input(); }

    /// A finger press and release at `screen` (pixels), then one frame.
    void tap(Vec2 screen) {
        input().pointerDown(0, screen);
        input().pointerUp(0, screen);
        frames(1, kFrame);
    }
    /// Taps the centre of the control at `path`.
    void click(std::string_view path) {
        const UiBox box = get<UiRect>(path).screenBox();
        tap(box.min + box.size * 0.5f);
    }
    /// Opens the drop-down at `path` and taps its entry `index`.
    void choose(std::string_view path, int index) {
        click(path);
        const UiBox row = get<UiDropdown>(path).optionScreenBox(index);
        tap(row.min + row.size * 0.5f);
    }
    /// Runs frames until `seconds` of game time have passed.
    void run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame)
            frames(1, kFrame);
    }
};

} // namespace nl::test
