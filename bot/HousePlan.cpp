/*
 * Turns the house scene into a fixed list of bot steps. The one switched-on item layout is found
 * first, because its path prefixes every tool the plan picks up; without it there is no plan, only
 * an error text. The scene is read just once, while the list is built, so later changes in the
 * house do not alter steps already made.
 */
#include "bot/HousePlan.h"

#include "platform/core/Scene.h"

#include <map>

namespace nl {
namespace {

// Each tool's offer on the hand buttons, by the name of its object in the house.
const std::map<std::string, std::string> kPickButtons = {
    {"BatteryObj", "BatteryButton"},   {"ChainCutterObj", "ChainCutterButton"},
    {"KeyObj", "OldKeyButton"},        {"SecretkeyObj", "SecretKeyButton"},
    {"ScrewdriverObj", "screwbutton"}, {"PadlockKeyObj", "PadlockButton"},
    {"BookObj", "TeddyButton"},        {"HammerObj", "HammerButton"},
    {"GunObj", "ShotgunButton"},       {"LeverObj", "LeverButton"},
};

// Null unless exactly one child is switched on: with two, either choice could send the bot to
// tools of the wrong layout. Only the child's own switch counts, not its parents'.
const SceneObject* activeLayout(const Scene& house) {
    const SceneObject* layouts = house.findPath("Items/Layouts");
    if (!layouts)
        return nullptr;
    const SceneObject* found = nullptr;
    for (const SceneObject* layout : layouts->children())
        if (layout->activeSelf()) {
            if (found)
                return nullptr;
            found = layout;
        }
    return found;
}

} // namespace

// `error` is written only on failure, so a caller reusing the string must clear it first.
std::vector<Bot::Step> escapePlan(const Scene& house, std::string& error) {
    const SceneObject* layout = activeLayout(house);
    if (!layout) {
        error = "the scene has no single active item layout under Items/Layouts";
        return {};
    }
    const std::string at = layout->path() + "/";
    // A tool no longer lying there is in the hand (a plan made again after a lost day): no pick-up.
    const auto pick = [&](const std::string& item) {
        const SceneObject* lying = house.findPath(at + item);
        // Absent and switched-off objects both count as held; a zero-frame wait fills the step's
        // place in the list.
        if (!lying || !lying->activeInHierarchy())
            return Bot::wait("already holding " + item, 0);
        // "KeyObj" gives Canvas/HandButtons/Items/OldKeyButton; an item without an entry in the
        // table makes `at` throw.
        return Bot::use("pick up " + item, at + item, {"Canvas/HandButtons/Items/" + kPickButtons.at(item)});
    };
    const auto offer = [](const char* what, const char* target, const char* button) {
        return Bot::use(what, target, {std::string("PuzzleCanvas/") + button});
    };
    // Order matters: each tool's pick-up comes before the step that spends it.
    return {
        pick("KeyObj"),
        Bot::use("unlock the study", "Doors/Door4/Hinge/Leaf",
                 {"Canvas/DoorsButtons/Items/Lockedbut", "Canvas/DoorsButtons/Items/DoorButton4"}),
        pick("LeverObj"),
        offer("mount the lever in the jail", "Puzzles/Jail/LeverPlace", "LeverButton"),
        Bot::wait("watch the cell open", 180),
        pick("ChainCutterObj"),
        offer("cut the rope holding the car", "Puzzles/Garage/Rope/Torus", "RopeButton"),
        pick("PadlockKeyObj"),
        offer("open the padlock of the blocker", "Puzzles/Padlock/Lock", "PadlockButton"),
        pick("BatteryObj"),
        offer("put the battery in its holder", "Puzzles/Garage/BatteryHolder", "BatteryButton"),
        offer("pull the garage lever", "Puzzles/Garage/GarageLever/Handle", "LeverUPButton"),
        pick("SecretkeyObj"),
        // Round the front of the lowered car, which the walkable floor does not know about.
        Bot::walk("past the front of the car", {35.8f, 0, 8.9f}),
        Bot::walk("to the car door", {35.5f, 0, 11.2f}),
        Bot::tap("get in the car", "PuzzleCanvas/CarHideButton"),
        Bot::tap("drive away", "PuzzleCanvas/InCar/EscapeButton"),
    };
}

} // namespace nl
