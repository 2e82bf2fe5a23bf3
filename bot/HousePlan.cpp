#include "bot/HousePlan.h"

#include "game/items/Door.h"
#include "game/items/Interact.h"
#include "game/puzzles/LeverUPGarageRoom.h"
#include "game/puzzles/Locks.h"
#include "platform/core/Scene.h"

#include <map>

namespace nl {
namespace {

// Each tool by the name of its object in the house: its offer on the hand buttons, its flag in
// the hand, and the name of the copy a drop leaves lying.
struct Tool {
    const char* button;
    bool Interact::*held;
    const char* dropped;
};
const std::map<std::string, Tool> kTools = {
    {"BatteryObj", {"BatteryButton", &Interact::HasBattery, "BatteryObj(Clone)"}},
    {"ChainCutterObj", {"ChainCutterButton", &Interact::HasChainCutter, "ChainCutterObj(Clone)"}},
    {"KeyObj", {"OldKeyButton", &Interact::HasOldKey, "KeyObj(Clone)"}},
    {"SecretkeyObj", {"SecretKeyButton", &Interact::HasSecretKey, "SecretkeyObj(Clone)"}},
    {"ScrewdriverObj", {"screwbutton", &Interact::HasScrew, "ScrewdriverObj(Clone)"}},
    {"PadlockKeyObj", {"PadlockButton", &Interact::HasPadlock, "PadlockKeyObj(Clone)"}},
    {"BookObj", {"TeddyButton", &Interact::HasTeddy, "Book(Clone)"}},
    {"HammerObj", {"HammerButton", &Interact::HasHammer, "HammerObj(Clone)"}},
    {"GunObj", {"ShotgunButton", &Interact::HasShootgun, "GunObj(Clone)"}},
    {"LeverObj", {"LeverButton", &Interact::HasLever, "LeverObj(Clone)"}},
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

// What the house has done already; the plan leaves those steps out.
struct Progress {
    bool studyOpen = false, leverSet = false, carDown = false, blockerGone = false, batteryIn = false,
         garageOpen = false;
};

Progress progressOf(const Scene& house) {
    Progress p;
    const SceneObject* study = house.findPath("Doors/Door4");
    const Door* door = study ? study->get<Door>() : nullptr;
    p.studyOpen = door && door->doorOpen;
    const SceneObject* puzzles = house.findPath("Puzzles/Locks");
    if (const Locks* locks = puzzles ? puzzles->get<Locks>() : nullptr) {
        p.leverSet = locks->SetLever;
        p.carDown = locks->CarOnGround;
        p.blockerGone = locks->RemovedBlocker;
    }
    const SceneObject* garage = house.findPath("Puzzles/Garage");
    if (const LeverUPGarageRoom* lever = garage ? garage->getInChildren<LeverUPGarageRoom>() : nullptr) {
        p.garageOpen = lever->GarageOpened;
        p.batteryIn = p.garageOpen || (lever->PlacedBattery && lever->PlacedBattery->activeSelf());
    }
    return p;
}

// Where a tool lies: in its place in the layout, or where the player dropped it; null when it
// is in the hand or used up.
const SceneObject* lyingTool(const Scene& house, const std::string& at, const std::string& item) {
    const SceneObject* player = house.findPath("Player");
    const Interact* hand = player ? player->get<Interact>() : nullptr;
    const Tool& tool = kTools.at(item);
    if (hand && hand->*tool.held)
        return nullptr;
    const SceneObject* placed = house.findPath(at + item);
    if (placed && placed->activeInHierarchy())
        return placed;
    return house.find(tool.dropped);
}

} // namespace

std::vector<Bot::Step> escapePlan(const Scene& house, std::string& error) {
    const SceneObject* layout = activeLayout(house);
    if (!layout) {
        error = "the scene has no single active item layout under Items/Layouts";
        return {};
    }
    const std::string at = layout->path() + "/";
    // A tool in the hand (a plan made again after a failed step) needs no pick-up; one dropped at
    // a lost day is picked up where it lies.
    const auto pick = [&](const std::string& item) {
        const SceneObject* lying = lyingTool(house, at, item);
        if (!lying)
            return Bot::wait("already holding " + item, 0);
        return Bot::use("pick up " + item, lying->path(), {std::string("Canvas/HandButtons/Items/") + kTools.at(item).button});
    };
    const auto offer = [](const char* what, const char* target, const char* button) {
        return Bot::use(what, target, {std::string("PuzzleCanvas/") + button});
    };
    const SceneObject* ending = house.findPath("EndingCanvas");
    if (ending && ending->activeInHierarchy())
        return {}; // out of the house
    const Progress done = progressOf(house);
    std::vector<Bot::Step> plan;
    const auto unless = [&plan](bool skip, std::vector<Bot::Step> steps) {
        if (!skip)
            plan.insert(plan.end(), steps.begin(), steps.end());
    };
    unless(done.studyOpen, {pick("KeyObj"),
                            Bot::use("unlock the study", "Doors/Door4/Hinge/Leaf",
                                     {"Canvas/DoorsButtons/Items/Lockedbut", "Canvas/DoorsButtons/Items/DoorButton4"})});
    unless(done.leverSet, {pick("LeverObj"), offer("mount the lever in the jail", "Puzzles/Jail/LeverPlace", "LeverButton"),
                           // The cell opens in a cutscene; the player is still where it was once skipped.
                           Bot::tap("skip the cutscene", "PuzzleCanvas/SkipButton")});
    unless(done.carDown, {pick("ChainCutterObj"),
                          offer("cut the rope holding the car", "Puzzles/Garage/Rope/Torus", "RopeButton")});
    unless(done.blockerGone, {pick("PadlockKeyObj"),
                              offer("open the padlock of the blocker", "Puzzles/Padlock/Lock", "PadlockButton")});
    unless(done.batteryIn, {pick("BatteryObj"),
                            offer("put the battery in its holder", "Puzzles/Garage/BatteryHolder", "BatteryButton")});
    unless(done.garageOpen, {offer("pull the garage lever", "Puzzles/Garage/GarageLever/Handle", "LeverUPButton")});
    unless(false, {pick("SecretkeyObj"),
                   // Round the front of the lowered car, which the walkable floor does not know about.
                   Bot::walk("past the front of the car", {35.8f, 0, 8.9f}),
                   Bot::walk("to the car door", {35.5f, 0, 11.2f}),
                   Bot::tap("get in the car", "PuzzleCanvas/CarHideButton"),
                   Bot::tap("drive away", "PuzzleCanvas/InCar/EscapeButton"),
                   Bot::wait("the car drives out", 60 * 15)});
    return plan;
}

} // namespace nl
