#pragma once
// A small house for the cutscene and the pause: the in-game interface with its buttons, the
// player with its hand rig, the enemies, the house's jail cutscene template (the manager and
// its camera) with a skip button on a canvas of its own, and the minimal pause with its menu.
#include <string>

namespace nl::test {

/// The name the fixture is loaded under: its include is relative to this folder.
inline const std::string kCutsceneFile = NL_SOURCE_DIR "/tests/game/flow/cutscene-fixture.json";

inline const std::string kCutsceneScene = R"({"include": ["../../../content/puzzles/jail.json"],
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
  {"name": "CutsceneCanvas", "components": [{"type": "Canvas"}, {"type": "UiRect"}], "children": [
     {"name": "SkipButton", "active": false, "components": [{"type": "UiRect"}, {"type": "UiImage"},
        {"type": "UiButton", "fields": {"onClick": [{"target": "Cutscene:CutsceneManager", "operation": "Skip"}]}}]}]},
  {"template": "JailCutscene", "name": "Cutscene", "position": [0, 0, -3], "overrides": {".": {"fields": {
     "CutsceneManager": {"SkipButton": "CutsceneCanvas/SkipButton", "Player": "Player", "Canvas": "Canvas",
       "Settings": "Canvas/SettingsButton", "CrouchStand": "Canvas/CrouchStandController",
       "Drops": "Canvas/DropButtons", "Enemies": "Enemies", "HandItems": "Hand:handObjectMoves"}}}}}
]})";

} // namespace nl::test
