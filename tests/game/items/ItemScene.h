#pragma once
// A player whose inventory has every reference set: the ten items laid out in a row (item i at
// x = 4 i, 1.5 units up, its copy template three units behind it), the toilet, the collectible,
// the microwave door and a bear trap further along the row, a layer-8 screen and the UI parts,
// all off. The player's eye looks along +z; `aimAt` moves the player in front of a target.
#include "game/items/Interact.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

#include <string>

namespace nl::test {

/// Names of one item's parts in the fixture, as the inventory's fields name them.
struct FixtureItem {
    const char* tag;
    const char* placed; // world object name, also the copy template's name
    const char* parts[10];
};

inline const FixtureItem kFixtureItems[Interact::kItemCount] = {
    {"Battery", "BatteryObj", {"Battery", "BatteryButton", "BatteryText", "BatteryDropButton", "BatteryHand", "BatteryRig", "newBattery", "newBatteryOG", "RingBattery", "BatterySound"}},
    {"chaincutter", "ChainCutterObj", {"ChainCutter", "ChainCutterButton", "ChainCutterText", "ChainCutterDropButton", "ChainCutterHand", "ChainCutterRig", "newChainCutter", "newChainCutterOG", "RingChain", "ChainCutterSound"}},
    {"oldkey", "KeyObj", {"OldKey", "OldKeyButton", "OldKeyText", "OldkeyDropButton", "OldKeyHand", "OldKeyRig", "newOldKey", "newOldKeyOG", "RingOldKey", "OldKeySound"}},
    {"secretkey", "SecretkeyObj", {"SecretKey", "SecretKeyButton", "SecretKeyText", "SecretkeyDropButton", "SecretKeyHand", "SecretKeyRig", "newSecretKey", "newSecretKeyOG", "RingSecretKey", "SecretKeySound"}},
    {"screwdriver", "ScrewdriverObj", {"screw", "screwbutton", "screwtext", "screwdrop", "screwhand", "screwrig", "newScrew", "newScrewOG", "Screwring", "screwsound"}},
    {"padlock", "PadlockKeyObj", {"Padlock", "PadlockButton", "padlocktext", "droppadlock", "handpadlock", "rigpadlock", "newPadlock", "newPadlockOG", "ringpadlock", "padlocksound"}},
    {"teddy", "BookObj", {"Teddy", "TeddyButton", "TeddyText", "DropTeddy", "HandTeddy", "rigTeddy", "newTeddy", "newTeddyOG", "ringTeddy", "TeddySound"}},
    {"hammer", "HammerObj", {"Hammer", "HammerButton", "HammerText", "DropHammer", "HandHammer", "rigHammer", "newHammer", "newHammerOG", "ringHammer", "HammerSound"}},
    {"shotgun", "GunObj", {"Shotgun", "ShotgunButton", "ShotgunText", "DropShotgun", "HandShotgun", "rigShotgun", "newShotgun", "newShotgunOG", "ringShotgun", "ShotgunSound"}},
    {"lever", "LeverObj", {"Lever", "LeverButton", "LeverText", "DropLever", "HandLever", "RigLever", "newLever", "newLeverOG", "RingLevel", "LeverSound"}},
};

// Role indexes into FixtureItem::parts.
enum Part { World, PickButton, PromptText, DropButton, Hand, Rig, Copy, SecondWorld, Ring, Sound };

/// Row positions of the other probe targets.
inline constexpr float kToiletX = 40, kKxX = 44, kMicrowaveX = 48, kTrapX = 52, kScreenX = 56;
inline constexpr float kEyeHeight = 1.5f;

inline std::string box(const std::string& name, const std::string& tag, float x, float z,
                       const std::string& extra = "", int layer = 0) {
    return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "layer": )" + std::to_string(layer) +
           R"(, "position": [)" + std::to_string(x) + ", " + std::to_string(kEyeHeight) + ", " +
           std::to_string(z) + R"(], "components": [{"type": "BoxCollider", "fields": {"size": [0.5, 0.5, 0.5]}})" +
           extra + "]}";
}

/// An inventory's scene text: the copy templates, the reference fields (each after a comma) and
/// the objects "World" and "UI" they point at, with the row at z = `rowZ`.
struct InventoryText {
    std::string templates, fields, objects;
};

inline InventoryText inventoryText(float rowZ = 0) {
    std::string templates, world, ui, fields;
    auto ref = [&](const std::string& field, const std::string& target) {
        fields += ",\n \"" + field + "\": \"" + target + "\"";
    };
    auto uiObject = [&](const std::string& name) {
        ui += ",\n {\"name\": \"" + name + "\", \"active\": false}";
        ref(name, "UI/" + name);
    };
    for (int i = 0; i < Interact::kItemCount; ++i) {
        const FixtureItem& it = kFixtureItems[i];
        const float x = 4.f * i;
        templates += std::string(i ? ",\n" : "") + "\"" + it.placed + R"(": {"name": ")" + it.placed +
                     R"(", "tag": ")" + it.tag + R"(", "position": [)" + std::to_string(x) + ", 0, " +
                     std::to_string(rowZ + 3) +
                     R"(], "components": [{"type": "BoxCollider", "fields": {"size": [0.5, 0.5, 0.5]}}]})";
        world += ",\n " + box(it.placed, it.tag, x, rowZ);
        world += ",\n {\"name\": \"" + std::string(it.parts[SecondWorld]) + "\"}";
        world += ",\n {\"name\": \"" + std::string(it.parts[Rig]) +
                 R"(", "components": [{"type": "PhysicsBody", "fields": {"isKinematic": true, "useGravity": false}}]})";
        world += ",\n {\"name\": \"" + std::string(it.parts[Sound]) +
                 R"(", "components": [{"type": "SoundSource", "fields": {"synth": {"preset": "thud"}}}]})";
        ref(it.parts[World], std::string("World/") + it.placed);
        ref(it.parts[SecondWorld], std::string("World/") + it.parts[SecondWorld]);
        ref(it.parts[Rig], std::string("World/") + it.parts[Rig]);
        ref(it.parts[Sound], std::string("World/") + it.parts[Sound]);
        ref(it.parts[Copy], std::string("@") + it.placed);
        for (Part p : {PickButton, PromptText, DropButton, Hand, Ring})
            uiObject(it.parts[p]);
    }
    for (const char* name : {"ShootButton", "ShootButtonX", "SKIBIDIDOPDOPYESYES", "RINGSKIBIDSIBIDOP",
                             "KXButton", "KXPanel", "Microdoorbutton", "Fill", "Hold"})
        uiObject(name);
    world += ",\n " + box("Toilet", "toilet", kToiletX, rowZ,
                          R"(, {"type": "SoundSource", "fields": {"synth": {"preset": "thud"}}})");
    world += ",\n " + box("KX", "kx", kKxX, rowZ);
    world += ",\n " + box("Microwave", "microdoor", kMicrowaveX, rowZ,
                          R"(, {"type": "ClipPlayer", "fields": {"clips": [{"name": "MicroDoorOpen", "duration": 0.5, "tracks": []}]}})");
    world += ",\n " + box("Trap", "beartrap", kTrapX, rowZ, R"(, {"type": "BearTrap"})");
    // A layer-8 screen in front of the hammer-tagged box behind it.
    world += ",\n " + box("Screen", "lever", kScreenX, rowZ - 0.5f, "", 8);
    world += ",\n " + box("Behind", "hammer", kScreenX, rowZ + 0.5f);
    ref("ToiletSound", "World/Toilet");
    ref("KXItem", "World/KX");
    ref("Microdoor", "World/Microwave");
    ref("Trap", "World/Trap");
    return {templates, fields,
            R"({"name": "World", "children": [{"name": "Floor", "position": [0, -0.5, 0]})" + world +
                R"(]},
 {"name": "UI", "children": [{"name": "Root"})" + ui + "]}"};
}

inline std::string itemSceneText() {
    const InventoryText inv = inventoryText();
    return R"({"templates": {)" + inv.templates + R"(},
"objects": [
 {"name": "Player", "components": [{"type": "Interact", "fields": {
 "SeeRay": "Player/Eye", "dropPoint": "Player/DropPoint", "ItemLastSeen": "Lure")" + inv.fields + R"(}}],
  "children": [{"name": "Eye", "position": [0, )" + std::to_string(kEyeHeight) + R"(, 0]},
               {"name": "DropPoint", "position": [0, 0.5, 1]}]},
 {"name": "Lure", "position": [0, 0, -20]},
 )" + inv.objects + "\n]}";
}

/// Moves the player so its eye is `distance` units in front of (at smaller z than) row x.
inline void aimAt(Scene& scene, float x, float distance) {
    scene.findPath("Player")->setPosition({x, 0, -distance});
}

} // namespace nl::test
