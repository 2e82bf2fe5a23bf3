#include "bot/HousePlan.h"

#include "game/items/Door.h"
#include "game/puzzles/LeverUPGarageRoom.h"
#include "game/puzzles/Locks.h"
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
        if (!lying || !lying->activeInHierarchy())
            return Bot::wait("already holding " + item, 0);
        return Bot::use("pick up " + item, at + item, {"Canvas/HandButtons/Items/" + kPickButtons.at(item)});
    };
    const auto offer = [](const char* what, const char* target, const char* button) {
        return Bot::use(what, target, {std::string("PuzzleCanvas/") + button});
    };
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
                           Bot::wait("watch the cell open", 180)});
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
                   Bot::tap("drive away", "PuzzleCanvas/InCar/EscapeButton")});
    return plan;
}

} // namespace nl
