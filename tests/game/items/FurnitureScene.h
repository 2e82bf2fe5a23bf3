#pragma once
// Twelve doors (door 4 behind its "Locked" volume), eight drawers and three locker hatches built
// from the content templates, with the player's door and drawer probes wired to them and their
// buttons. Doors stand in a row at x = 4 (n - 1), z = 0; drawers and hatches at x = 4 (n - 1),
// z = 10, at eye height. The player's eye looks along +z.
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

#include <string>

namespace nl::test {

inline constexpr float kFurnitureEye = 1.5f;
inline const char* const kDrawerTags[11] = {"lodaoldinne",  "lodaoldinne2", "lodaoldinne3",
                                            "lodaoldinne4", "lodaoldinne5", "lodaoldinne6",
                                            "lodaoldinne7", "lodaoldinne8", "slock",
                                            "slock1",       "slock2"};
inline const char* const kDrawerButtons[11] = {
    "DrawerButton1", "DrawerButton2", "DrawerButton3", "DrawerButton4", "DrawerButton5", "DrawerButton6",
    "DrawerButton7", "DrawerButton8", "LockerButton",  "Locker2Button", "Locker3Button"};
inline const char* const kDrawerFields[11] = {
    "Drawer1raycasted", "Drawer2raycasted", "Drawer3raycasted", "Drawer4raycasted",
    "Drawer5raycasted", "Drawer6raycasted", "Drawer7raycasted", "Drawer8raycasted",
    "Locker1raycasted", "Locker2raycasted", "Locker3raycasted"};

/// Object name of drawer or hatch `index` (0..10): "Drawer1".."Drawer8", "Locker1".."Locker3".
inline std::string drawerName(int index) {
    return index < 8 ? "Drawer" + std::to_string(index + 1) : "Locker" + std::to_string(index - 7);
}

/// The furniture objects and the two probes' components (on "Player"), for a scene's "objects".
/// `extraPlayerComponents` joins the player's component list.
inline std::string furnitureObjects(const std::string& extraPlayerComponents = "") {
    std::string doors, drawers, ui, doorFields, drawerFields;
    auto uiObject = [&](const std::string& name) { ui += ",\n {\"name\": \"" + name + "\", \"active\": false}"; };
    for (int n = 1; n <= 12; ++n) {
        const std::string name = "Door" + std::to_string(n);
        doors += std::string(n > 1 ? ",\n " : "") + R"({"template": "Door", "name": ")" + name +
                 R"(", "position": [)" + std::to_string(4 * (n - 1)) +
                 R"(, 0, 0], "overrides": {"Hinge/Leaf": {"tag": ")" + name + R"("}}})";
        doorFields += ", \"DoorButton" + std::to_string(n) + "\": \"UI/DoorButton" + std::to_string(n) +
                      "\", \"raycastedDoor" + std::to_string(n) + "\": \"Doors/" + name + "\"";
        uiObject("DoorButton" + std::to_string(n));
    }
    for (int i = 0; i < 11; ++i) {
        const bool hatch = i >= 8;
        drawers += std::string(i ? ",\n " : "") + R"({"template": ")" + (hatch ? "Hatch" : "Drawer") +
                   R"(", "name": ")" + drawerName(i) + R"(", "position": [)" + std::to_string(4 * i) +
                   ", " + std::to_string(hatch ? kFurnitureEye - 0.4f : kFurnitureEye) +
                   R"(, 10], "overrides": {")" + (hatch ? "Hinge/Flap" : "Box") + R"(": {"tag": ")" +
                   kDrawerTags[i] + R"("}}})";
        drawerFields += std::string(", \"") + kDrawerButtons[i] + "\": \"UI/" + kDrawerButtons[i] +
                        "\", \"" + kDrawerFields[i] + "\": \"Drawers/" + drawerName(i) + "\"";
        uiObject(kDrawerButtons[i]);
    }
    uiObject("Lockedbut");
    uiObject("DoorIsLockedText");
    return R"(
 {"name": "Player", "components": [
   {"type": "DoorInteraction", "fields": {"SeeRay": "Player/Eye", "Pickup": "Inventory",
     "DoorIsLockedText": "UI/DoorIsLockedText", "Locked": "LockedSound", "Lockedbut": "UI/Lockedbut",
     "DoorlockedCol": "Doors/Door4Lock")" + doorFields + R"(}},
   {"type": "DrawersInteraction", "fields": {"SeeRay": "Player/Eye")" + drawerFields + R"(}})" +
           extraPlayerComponents + R"(],
  "children": [{"name": "Eye", "position": [0, )" + std::to_string(kFurnitureEye) + R"(, 0]}]},
 {"name": "Inventory", "components": [{"type": "Interact", "fields": {"SeeRay": "Player/Eye", "playerTaken": true}}]},
 {"name": "LockedSound", "components": [{"type": "SoundSource", "fields": {"synth": {"preset": "thud"}}}]},
 {"name": "Doors", "children": [)" + doors + R"(,
   {"name": "Door4Lock", "tag": "Locked", "position": [12.45, 1, -0.1], "components": [
     {"type": "BoxCollider", "fields": {"size": [1, 2.2, 0.05]}}]}]},
 {"name": "Drawers", "children": [)" + drawers + R"(]},
 {"name": "UI", "children": [{"name": "Root"})" + ui + R"(]})";
}

/// A whole scene file of the furniture, including the templates from content/items.
inline std::string furnitureSceneText() {
    return R"({"include": ["../../../content/items/door.json", "../../../content/items/drawer.json",
                "../../../content/items/hatch.json"],
  "objects": [)" + furnitureObjects() + "]}";
}

/// The file name fixtures load under, so the includes resolve from this folder.
inline const std::string kFurnitureFile = NL_SOURCE_DIR "/tests/game/items/furniture.json";

/// Moves the player so its eye looks along +z at `target` from `distance` units in front.
inline void aimEyeAt(Scene& scene, Vec3 target, float distance) {
    scene.findPath("Player")->setPosition(target - Vec3(0, kFurnitureEye, distance));
}

} // namespace nl::test
