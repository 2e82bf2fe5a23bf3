#pragma once
// A small house for the cutscene and the pause: the in-game interface with its buttons, the
// player with its hand rig, the enemies, the game's cutscene template (its camera and skip
// button) and the minimal pause with its menu.
#include <string>

namespace nl::test {

/// The name the fixture is loaded under: its include is relative to this folder.
inline const std::string kCutsceneFile = NL_SOURCE_DIR "/tests/game/flow/cutscene-fixture.json";

inline const std::string kCutsceneScene = R"({"include": ["../../../content/menus/cutscene.json"],
 "objects": [
  {"name": "Flow", "components": [
     {"type": "TimeOut", "fields": {"pauseMenuScreen": "Canvas/PauseMenu"}}]},
  {"name": "Player", "children": [{"name": "Camera", "components": [{"type": "Camera"}]}]},
  {"name": "Hand", "components": [{"type": "handObjectMoves", "fields": {"goFollow": "Player/Camera"}}]},
  {"name": "Enemies", "children": [{"name": "Muldra"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "UiRect"}], "children": [
     {"name": "SettingsButton", "components": [{"type": "UiRect"}, {"type": "UiImage"}, {"type": "UiButton",
        "fields": {"onClick": [{"target": "Flow:TimeOut", "operation": "Stop"}]}}]},
     {"name": "CrouchStandController", "components": [{"type": "UiRect"}]},
     {"name": "DropButtons", "components": [{"type": "UiRect"}]},
     {"name": "PauseMenu", "active": false, "components": [{"type": "UiRect"}], "children": [
        {"name": "ResumeButton", "components": [{"type": "UiRect"}, {"type": "UiImage"}, {"type": "UiButton",
           "fields": {"onClick": [{"target": "Flow:TimeOut", "operation": "Visible"}]}}]}]}]},
  {"template": "Cutscene", "position": [0, 1.6, -3], "overrides": {".": {"fields": {"CutsceneManager": {
     "Enemies": "Enemies", "HandItems": "Hand:handObjectMoves"}}}}}
]})";

} // namespace nl::test
