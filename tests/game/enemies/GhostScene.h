/*
 * Builds the ghost scene as JSON text by patching a copy of kPlayerScene and splicing
 * kGhostObjects in at the end of its object list. The patches search for exact pieces of the
 * player scene, so a change to its wording or spacing has to be repeated here. Objects refer to
 * each other by name or path, which ties the names in the patches to the fields of the ghost.
 */
#pragma once
// The player scene with the ghost 10 m in front of the player's camera on a walkable floor,
// its reset point 13 m out, the static overlay and sounds, the camera shake and the jumpscare
// rig. The player is on layer 8, which the ghost's sight ray ignores, so the ray meets the
// player's part tagged "wisp".
#include "tests/game/player/PlayerScene.h"

#include <string>

namespace nl::test {

// A comma-separated run of objects with no comma at either end, because ghostScene adds the
// separators. The effects start out off: the static overlay is inactive with alpha 0, its sound
// loops at volume 0, and the jumpscare rig is inactive with its collider and camera disabled. The
// Eyes sit 1.5 m up, the same height as the player's Wisp, so the line between them is level when
// both stand on the floor, and the detection distance of 40 easily covers the 10 m.
inline const std::string kGhostObjects = R"(
  {"name": "Wispeth", "position": [0, 0, 10], "components": [
     {"type": "NavAgent", "fields": {"speed": 2, "radius": 0.3, "height": 1.8, "acceleration": 40}},
     {"type": "SphereCollider", "fields": {"radius": 0.6, "center": [0, 1, 0], "isTrigger": true}},
     {"type": "WispethAI", "fields": {"ai": "Wispeth", "veilMesh": "Wispeth/Veil", "m_speed": 2,
        "staticIncreaseRate": 0.5, "staticDecreaseRate": 1, "soundIncreaseRate": 0.5,
        "soundDecreaseRate": 1, "healthIncreaseRate": 20, "healthDecreaseRate": 10,
        "player": "Player", "veilRoot": "Wispeth", "jumpscareCam": "JSRig",
        "teleportDestinations2": "GhostReset", "raycastScript": "Wispeth/Eyes",
        "staticscreen": "Static", "staticSound": "StaticSound", "jumpscareSound": "Jumpscare",
        "playerCam": "Player/Cam", "PlayerLook": "Player:Lookat", "PlayerScript": "Player",
        "JSRig": "JSRig", "JSCam": "JSRig/JSCam", "Pos": "JSRig", "CamCol": "JSRig",
        "Shake": "Shaker", "HideScript": "Hide1", "HideScript2": "Hide2", "HideScript3": "Hide3",
        "CrouchBlocker1": "Hole1", "CrouchBlocker2": "Hole2", "CrouchBlocker3": "Hole3",
        "CrouchBlocker4": "Hole4", "CrouchBlocker5": "Hole5", "CrouchBlocker6": "Hole6",
        "CrouchBlocker7": "Hole7", "ScreamSound": "Scream"}}],
   "children": [
     {"name": "Veil", "components": [{"type": "MeshRenderer", "fields": {"shape": "capsule",
        "center": [0, 0.9, 0], "size": [0.5, 1.8, 0.5], "color": [0.85, 0.88, 0.9, 0.8]}}]},
     {"name": "Eyes", "position": [0, 1.5, 0], "components": [{"type": "WispethRaycast",
        "fields": {"playerObj": "Player/Wisp", "detectionDistance": 40}}]}]},
  {"name": "GhostReset", "position": [0, 0, 13]},
  {"name": "Static", "active": false, "components": [{"type": "UiImage",
     "fields": {"color": [1, 1, 1, 0], "raycastTarget": false}}]},
  {"name": "StaticSound", "components": [{"type": "SoundSource",
     "fields": {"synth": {"preset": "static"}, "loop": true, "volume": 0}}]},
  {"name": "Jumpscare", "components": [{"type": "SoundSource", "fields": {"synth": {"preset": "scream"}}}]},
  {"name": "Scream", "components": [{"type": "SoundSource", "fields": {"synth": {"preset": "scream"}}}]},
  {"name": "Shaker", "components": [{"type": "Animator", "fields": {
     "parameters": [{"name": "Shake", "type": "bool"}], "states": [{"name": "Still"}]}}]},
  {"name": "JSRig", "active": false, "position": [0, 1.6, 0], "components": [
     {"type": "PhysicsBody", "fields": {"isKinematic": true}},
     {"type": "BoxCollider", "enabled": false, "fields": {"size": [0.3, 0.3, 0.3]}},
     {"type": "CameraFollow", "fields": {"follow_target": "Player/Cam"}}],
   "children": [{"name": "JSCam", "components": [{"type": "Camera", "enabled": false}]}]})";

/// The ghost scene, optionally with `extra` objects (comma-separated JSON objects).
inline std::string ghostScene(const std::string& extra = "") {
    std::string scene = kPlayerScene;
    auto replace = [&scene](const std::string& from, const std::string& to) {
        // Only the first match is replaced. If the text is not found, find returns npos and
        // replace throws std::out_of_range, so a patch that no longer fits stops the test instead
        // of being skipped.
        scene.replace(scene.find(from), from.size(), to);
    };
    // The ghost's NavAgent needs a mesh to move on, which the floor collider supplies once it is
    // marked walkable.
    replace(R"({"size": [40, 1, 40]})", R"({"size": [40, 1, 40], "navigation": "walkable"})");
    replace(R"("name": "Player", "tag": "Player",)", R"("name": "Player", "tag": "Player", "layer": 8,)");
    // The camera stays the first child and Wisp is added beside it, at the path Player/Wisp that
    // the ghost's raycast names as playerObj. Its collider is a trigger, so it does not push
    // against anything.
    replace(R"("children": [{"name": "Cam", "position": [0, 1.6, 0], "components": [{"type": "Camera"}]}]},)",
            R"("children": [{"name": "Cam", "position": [0, 1.6, 0], "components": [{"type": "Camera"}]},
              {"name": "Wisp", "tag": "wisp", "position": [0, 1.5, 0], "components": [
                 {"type": "SphereCollider", "fields": {"radius": 0.3, "isTrigger": true}}]}]},)");
    // The Lookat component goes in front of MobileInput, disabled and aimed at the ghost; the
    // ghost's PlayerLook field reaches it as Player:Lookat.
    replace(R"({"type": "MobileInput", )", R"({"type": "Lookat", "enabled": false, "fields": {"cam": "Wispeth", "damping": 4}},
     {"type": "MobileInput", )");
    // The last bracket must be the one that closes the object list. Everything from it on is cut
    // off, the new objects follow, and the closing bracket and brace are written again. The comma
    // before extra is added only when there is something to add, since a trailing one would break
    // the JSON.
    const size_t end = scene.rfind(']');
    return scene.substr(0, end) + "," + kGhostObjects + (extra.empty() ? "" : "," + extra) + "\n]}";
}

} // namespace nl::test
