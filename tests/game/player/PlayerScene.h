/*
 * Builds the scene as JSON text when the program starts, by joining fixed parts with the
 * inventory's templates, fields and objects. References between components are given as object
 * names or paths, such as Player/Cam, so renaming an object means changing each field that names
 * it. Tests load the text as it is or first pass it through withRef, which returns an edited copy
 * and leaves the shared constant alone.
 */
#pragma once
// A player on a 40 x 40 floor, with every reference of its controller set: posture buttons, pause
// screen, stick and look area, item button groups, three hiding places, a bear trap, seven
// crawl spaces, ten knock-away items and the inventory. `withRef(scene, "Rings", "null")` unsets
// one reference. The inventory's parts lie in a row off the floor.
#include "tests/game/items/ItemScene.h"

#include <string>

namespace nl::test {

// Must stay above kPlayerScene, whose initialiser reads it. All three inserted parts come from
// this one value, so the fields and the objects they refer to match.
inline const InventoryText kPlayerInventory = inventoryText(100);

// The inserted parts rely on the commas around them. The inventory fields follow the value of
// ItemLastSeen directly and so must bring their own leading comma, while the objects follow a
// comma already written here and must not start with one. The floor box is 1 high and centred at y
// -0.5, which puts its top at 0; the capsule, 2 high and centred at y 1, has its feet at the
// player's origin.
inline const std::string kPlayerScene = R"({"templates": {)" + kPlayerInventory.templates + R"(}, "objects": [
  {"name": "Floor", "position": [0, -0.5, 0], "components": [
     {"type": "BoxCollider", "fields": {"size": [40, 1, 40]}}]},
  {"name": "Player", "tag": "Player", "components": [
     {"type": "CharacterCapsule", "fields": {"radius": 0.4, "height": 2, "center": [0, 1, 0]}},
     {"type": "Animator", "fields": {"defaultState": "Idleee", "states": [{"name": "Idleee"}, {"name": "Walk"}]}},
     {"type": "Interact", "fields": {"SeeRay": "Player/Cam", "dropPoint": "Player",
        "ItemLastSeen": "Footsteps")" + kPlayerInventory.fields + R"(}},
     {"type": "CharacterControl", "fields": {
        "gravity": 20, "playerCamera": "Player/Cam", "PlayerAnim": "Player",
        "walk_Btn": "walk_Btn", "crouch_Button": "crouch_Button", "stand_Button": "stand_Button",
        "Pickup": "Player", "pauseMenuScreen": "pauseMenuScreen", "Footsteps": "Footsteps",
        "Joystick": "Joystick", "TouchScreen": "TouchScreen", "MobileScript": "Player",
        "TouchScript": "TouchScreen", "SettingsButton": "SettingsButton",
        "CrouchStandController": "CrouchStandController", "Handler": "Handler", "DaysScript": "Days",
        "JoystickScript": "Joystick", "PlayerC": "PlayerC", "HandButtons": "HandButtons",
        "Rings": "Rings", "NeedTexts": "NeedTexts", "DropButtons": "DropButtons",
        "DoorsButtons": "DoorsButtons", "Hide": "Hide1", "Hide2": "Hide2", "Hide3": "Hide3",
        "Traps": "Trap", "CrouchBlocker": "Hole1", "CrouchBlocker2": "Hole2",
        "CrouchBlocker3": "Hole3", "CrouchBlocker4": "Hole4", "CrouchBlocker5": "Hole5",
        "CrouchBlocker6": "Hole6", "CrouchBlocker7": "Hole7",
        "Addforce1": "Item1", "Addforce2": "Item2", "Addforce3": "Item3", "Addforce4": "Item4",
        "Addforce5": "Item5", "Addforce6": "Item6", "Addforce7": "Item7", "Addforce8": "Item8",
        "Addforce9": "Item9", "Addforce10": "Item10"}},
     {"type": "MobileInput", "fields": {"joyStick": "Joystick", "TouchField": "TouchScreen"}}],
   "children": [{"name": "Cam", "position": [0, 1.6, 0], "components": [{"type": "Camera"}]}]},
  {"name": "walk_Btn", "active": false},
  {"name": "crouch_Button"},
  {"name": "stand_Button", "active": false},
  {"name": "pauseMenuScreen", "active": false},
  {"name": "Footsteps"},
  {"name": "Joystick", "components": [{"type": "JoyStick"}]},
  {"name": "TouchScreen", "components": [{"type": "FixedTouchField"}]},
  {"name": "SettingsButton"},
  {"name": "CrouchStandController"},
  {"name": "Handler", "components": [{"type": "UiRect"}]},
  {"name": "Days", "components": [{"type": "DaysManager", "fields": {"FootSteps": "Footsteps"}}]},
  {"name": "PlayerC", "components": [{"type": "Animator", "fields": {"defaultState": "Stand",
     "states": [{"name": "Stand"}, {"name": "Crouch"}]}}]},
  {"name": "HandButtons"}, {"name": "Rings"}, {"name": "NeedTexts"}, {"name": "DropButtons"},
  {"name": "DoorsButtons"},
  {"name": "Hide1", "components": [{"type": "HidePlayer"}]},
  {"name": "Hide2", "components": [{"type": "HidePlayer"}]},
  {"name": "Hide3", "components": [{"type": "HidePlayer"}]},
  {"name": "Trap", "components": [{"type": "EnterBearTrap"}]},
  {"name": "Hole1", "components": [{"type": "CrouchBlock"}]},
  {"name": "Hole2", "components": [{"type": "CrouchBlock"}]},
  {"name": "Hole3", "components": [{"type": "CrouchBlock"}]},
  {"name": "Hole4", "components": [{"type": "CrouchBlock"}]},
  {"name": "Hole5", "components": [{"type": "CrouchBlock"}]},
  {"name": "Hole6", "components": [{"type": "CrouchBlock"}]},
  {"name": "Hole7", "components": [{"type": "CrouchBlock"}]},
  {"name": "Item1", "components": [{"type": "AddforceItems"}]},
  {"name": "Item2", "components": [{"type": "AddforceItems"}]},
  {"name": "Item3", "components": [{"type": "AddforceItems"}]},
  {"name": "Item4", "components": [{"type": "AddforceItems"}]},
  {"name": "Item5", "components": [{"type": "AddforceItems"}]},
  {"name": "Item6", "components": [{"type": "AddforceItems"}]},
  {"name": "Item7", "components": [{"type": "AddforceItems"}]},
  {"name": "Item8", "components": [{"type": "AddforceItems"}]},
  {"name": "Item9", "components": [{"type": "AddforceItems"}]},
  {"name": "Item10", "components": [{"type": "AddforceItems"}]},
  )" + kPlayerInventory.objects + "]}";

/// `scene` with the controller field `field` pointing at `value` (a JSON value: "null" unsets it).
inline std::string withRef(std::string scene, const std::string& field, const std::string& value) {
    // The quotes keep Hide from matching Hide2. The colon and single space are part of the key, so
    // fields in the scene text must be written in just that form.
    const std::string key = "\"" + field + "\": ";
    // The first match in the whole text wins, not only matches within the controller. The field
    // must be present, and its name must not appear as a key in an earlier component.
    const size_t at = scene.find(key);
    // The old value ends at the next comma or closing brace, which suits names, numbers and null.
    // Arrays, objects and strings containing a comma cannot be replaced this way. The last field,
    // Addforce10, ends at its brace.
    const size_t end = scene.find_first_of(",}", at + key.size());
    // For Rings and null, the seven characters of the quoted old name are replaced and the text
    // reads "Rings": null. The value goes in unchanged, so an object name must be passed with its
    // own quotes.
    return scene.replace(at + key.size(), end - at - key.size(), value);
}

} // namespace nl::test
