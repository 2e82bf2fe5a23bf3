#pragma once
// The real house as a player meets it: the choices a setup screen would have stored, the house
// loaded with all its wiring as scene 2, its controls pressed at their centres, and the view put
// where a test needs it.
#include "game/enemies/Muldra.h"
#include "game/flow/DaysManager.h"
#include "game/items/Interact.h"
#include "game/menus/Scenes.h"
#include "game/menus/SettingsKeys.h"
#include "game/player/CharacterControl.h"
#include "platform/core/VectorMath.h"
#include "platform/ui/UiButton.h"
#include "tests/support/MenuScene.h"

namespace nl::test {

/// What the setup screen stored; -1 leaves a key unwritten.
struct Choices {
    int difficulty = 1; // Normal
    int selector = 0;   // Muldra and Grandpa
    int nos = 1;
    int wispeth = 0;
    int layout = 1;
};

struct HouseRun : MenuScene {
    static constexpr const char* kEye = "Player/Head/Eyes/Camera";
    static constexpr float kEyeHeight = 1.07f; // above the floor, standing

    explicit HouseRun(Choices c = {}) : MenuScene({}, NL_SOURCE_DIR "/content/house.json"), layout(c.layout) {
        store(c);
    }

    void store(const Choices& c) {
        SettingsStore& s = engine.settings();
        const auto put = [&](const IntKey& key, int v) {
            if (v >= 0)
                key.write(s, v);
        };
        put(keys::Difficulty, c.difficulty);
        put(keys::MuldraSelector, c.selector);
        put(keys::Nos, c.nos);
        put(keys::Wispeth, c.wispeth);
        put(keys::randomNR, c.layout);
    }

    /// Loads the house and plays the first morning's opening until the player has control.
    void wake() {
        open(scenes::House);
        run(9);
    }

    DaysManager& days() { return get<DaysManager>("Days"); }
    Interact& hand() { return get<Interact>("Player"); }
    CharacterControl& controller() { return get<CharacterControl>("Player"); }

    /// Puts the eye at `from` and, once the moved player has settled, aims it at `target` for a
    /// frame of the probes. The test holds the view from then on (the controller is off).
    void lookAt(Vec3 target, Vec3 from) {
        controller().setEnabled(false);
        SceneObject& eye = at(kEye);
        at("Player").setPosition(at("Player").position() + (from - eye.position()));
        frames(2, kFrame);
        eye.setRotation(lookRotation(target - eye.position()));
        frames(1, kFrame);
    }
    /// Looks at the object at `path` from a standing player's eye `offset` away from it
    /// across the floor.
    void lookAt(std::string_view path, Vec2 offset) {
        const Vec3 target = at(path).position();
        lookAt(target, {target.x + offset.x, kEyeHeight, target.z + offset.y});
    }

    /// The item `name` lying in the layout in play (layout `Choices::layout`).
    std::string lying(const std::string& name) { return "Items/Layouts/Layout" + std::to_string(layout) + "/" + name; }
    /// Looks at the lying item `name` from `offset` away and presses its pick button.
    void pickUp(const std::string& name, const std::string& pickButton, Vec2 offset = {0.7f, 0}) {
        lookAt(lying(name), offset);
        press("Canvas/HandButtons/Items/" + pickButton);
    }

    /// Presses the button at `path` as its on-screen tap would.
    void press(std::string_view path) { get<UiButton>(path).press(); }

    /// Puts the player, out in the open, right in front of the first chaser: it sees and
    /// catches them within a few frames.
    void caughtByMuldra() {
        SceneObject& enemy = at("Enemies/Muldra");
        controller().setEnabled(false);
        at("Player").setPosition(enemy.position() + enemy.forward() * 1.2f);
        const float before = days().DaysCounter;
        for (int i = 0; i < 20 && days().DaysCounter == before; ++i)
            frames(1, kFrame);
    }

    int layout;
};

} // namespace nl::test
