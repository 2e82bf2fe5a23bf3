#pragma once
// The player room with a bear trap three metres ahead of the player, the three chasing enemies
// (switched off, so only the trap writes their flags), a lure point, the trap's own release bar
// and, on a canvas, the press-and-hold control in the lower right corner. A camera beside the
// trap, looking down at it past the player, is the active one so the trap itself can be pressed.
#include "tests/game/player/PlayerScene.h"

#include <string>

namespace nl::test {

inline const std::string kTrapObjects = R"(
  {"name": "Trap", "position": [0, 0, 3], "components": [
     {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [1, 0.5, 1], "center": [0, 0.25, 0]}},
     {"type": "PhysicsBody", "fields": {"mass": 5}},
     {"type": "EnterBearTrap", "fields": {"Trap": "Trap", "BearTrapAnim": "Trap/Jaws", "Joystic": "Joystick",
        "Player": "Player", "Blood": "Blood", "TrapCol": "Trap:BoxCollider", "jOYSCRIPT": "Joystick",
        "PlayerAnim": "Player", "TrapPart1": "Trap/Part1", "TrapPart2": "Trap/Part2", "TrapPart3": "Trap/Part3",
        "TrapRig": "Trap", "Handler": "Handler", "FillBar": "TrapBar", "RemovedTrap": "FreedSound",
        "TrapSound": "Trap/Snap", "BearTrapCol": "Trap/Catch", "removeBar": "TrapBar", "MuldraAI": "Muldra",
        "nosAI": "Nos", "ItemLastSeen": "LurePoint", "Settings": "SettingsButton"}}],
   "children": [
     {"name": "Jaws", "position": [0, 0.1, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [0.9, 0.1, 0.2]}},
        {"type": "ClipPlayer", "fields": {"clips": [{"name": "Beartrap", "duration": 0.2}]}}]},
     {"name": "Part1", "position": [-0.45, 0.05, 0], "components": [{"type": "BoxCollider", "fields": {"size": [0.05, 0.1, 0.9]}}]},
     {"name": "Part2", "position": [0.45, 0.05, 0], "components": [{"type": "BoxCollider", "fields": {"size": [0.05, 0.1, 0.9]}}]},
     {"name": "Part3", "position": [0, 0.01, 0], "components": [{"type": "BoxCollider", "fields": {"size": [0.9, 0.02, 0.9]}}]},
     {"name": "Catch", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true, "size": [1.2, 0.3, 1.2]}}]},
     {"name": "Snap", "components": [{"type": "SoundSource"}]}]},
  {"name": "TrapCam", "position": [-3, 1, 3], "rotation": [20, 90, 0], "components": [{"type": "Camera", "fields": {"depth": 5}}]},
  {"name": "Blood", "active": false},
  {"name": "FreedSound", "components": [{"type": "SoundSource"}]},
  {"name": "LurePoint", "position": [10, 0, 10]},
  {"name": "Muldra", "components": [{"type": "Muldra", "enabled": false}]},
  {"name": "Nos", "components": [{"type": "NOS", "enabled": false}]},
  {"name": "Grandpa", "components": [{"type": "Grandpa", "enabled": false}]},
  {"name": "TrapBar", "components": [{"type": "UiRect"}, {"type": "UiImage", "fields": {"filled": true, "raycastTarget": false}}]},
  {"name": "TrapUi", "components": [{"type": "Canvas"}], "children": [
     {"name": "Hold", "components": [
        {"type": "UiRect", "fields": {"anchorMin": {"x": 1, "y": 0}, "anchorMax": {"x": 1, "y": 0},
           "pivot": {"x": 1, "y": 0}, "sizeDelta": {"x": 200, "y": 200}}},
        {"type": "UiImage", "fields": {"filled": true}},
        {"type": "BearTrap", "fields": {"removeBar": "TrapUi/Hold", "BearTrapp": "Trap"}}]}]},
  {"name": "Hammer", "tag": "hammer", "position": [20, 0.5, 0], "components": [
     {"type": "BoxCollider", "fields": {"size": [0.3, 0.1, 0.1]}}, {"type": "PhysicsBody"}]},
  {"name": "Lever", "tag": "lever", "position": [24, 0.5, 0], "components": [
     {"type": "BoxCollider", "fields": {"size": [0.3, 0.1, 0.1]}}, {"type": "PhysicsBody"}]})";

/// The player room with the trap and its surroundings in place of the bare trap object.
inline std::string trapScene() {
    std::string scene = kPlayerScene;
    const std::string bare = R"({"name": "Trap", "components": [{"type": "EnterBearTrap"}]})";
    return scene.replace(scene.find(bare), bare.size(), kTrapObjects);
}

} // namespace nl::test
