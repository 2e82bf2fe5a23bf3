#pragma once
// Names and places in tests/data/furniture.json: twelve doors (door 4 behind its "Locked"
// volume) in a row at x = 4 (n - 1), z = 40, eight drawers and three locker hatches at
// x = 4 (n - 1), z = 50 at eye height, the door and drawer probes on "Probes" (eye "Probes/Eye",
// looking along +z) and their buttons under "FurnitureUI".
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

#include <string>

namespace nl::test {

inline constexpr float kFurnitureEye = 1.5f;
inline constexpr float kDoorRowZ = 40, kDrawerRowZ = 50;
inline const char* const kDrawerButtons[11] = {
    "DrawerButton1", "DrawerButton2", "DrawerButton3", "DrawerButton4", "DrawerButton5", "DrawerButton6",
    "DrawerButton7", "DrawerButton8", "LockerButton",  "Locker2Button", "Locker3Button"};

/// Object name of drawer or hatch `index` (0..10): "Drawer1".."Drawer8", "Locker1".."Locker3".
inline std::string drawerName(int index) {
    return index < 8 ? "Drawer" + std::to_string(index + 1) : "Locker" + std::to_string(index - 7);
}

/// A scene file of the furniture alone, loaded under kFurnitureFile so its include resolves.
inline const std::string kFurnitureScene = R"({"include": ["furniture.json"]})";
inline const std::string kFurnitureFile = NL_SOURCE_DIR "/tests/data/furniture-only.json";

/// Moves the probes so their eye looks along +z at `target` from `distance` units in front.
inline void aimEyeAt(Scene& scene, Vec3 target, float distance) {
    scene.findPath("Probes")->setPosition(target - Vec3(0, kFurnitureEye, distance));
}

} // namespace nl::test
