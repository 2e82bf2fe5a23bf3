#pragma once
// A small house for the cutscene and the pause: the in-game interface with its buttons, the
// player with its hand rig, the enemies, the cutscene camera and skip button (on a canvas of
// their own, since the game's canvas is switched off), and the pause menu.
#include <string>

namespace nl::test {

inline const std::string kCutsceneScene = R"({"objects": [
  {"name": "Flow", "components": [
     {"type": "CutsceneManager", "fields": {"SkipButton": "CutsceneCanvas/SkipButton",
        "CutSceneCam": "CutSceneCam", "Player": "Player", "Canvas": "Canvas",
        "Settings": "Canvas/SettingsButton", "CrouchStand": "Canvas/CrouchStand",
        "Drops": "Canvas/Drops", "Enemies": "Enemies", "HandItems": "Hand:handObjectMoves"}},
     {"type": "TimeOut", "fields": {"pauseMenuScreen": "Canvas/PauseMenu"}}]},
  {"name": "Player", "children": [{"name": "Camera", "components": [{"type": "Camera"}]}]},
  {"name": "Hand", "components": [{"type": "handObjectMoves", "fields": {"goFollow": "Player/Camera"}}]},
  {"name": "Enemies", "children": [{"name": "Muldra"}]},
  {"name": "CutSceneCam", "active": false, "components": [{"type": "Camera", "fields": {"depth": 5}}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "UiRect"}], "children": [
     {"name": "SettingsButton", "components": [{"type": "UiRect"}, {"type": "UiImage"}, {"type": "UiButton",
        "fields": {"onClick": [{"target": "Flow:TimeOut", "operation": "Stop"}]}}]},
     {"name": "CrouchStand", "components": [{"type": "UiRect"}]},
     {"name": "Drops", "components": [{"type": "UiRect"}]},
     {"name": "PauseMenu", "active": false, "components": [{"type": "UiRect"}], "children": [
        {"name": "ResumeButton", "components": [{"type": "UiRect"}, {"type": "UiImage"}, {"type": "UiButton",
           "fields": {"onClick": [{"target": "Flow:TimeOut", "operation": "Visible"}]}}]}]}]},
  {"name": "CutsceneCanvas", "components": [{"type": "Canvas"}, {"type": "UiRect"}], "children": [
     {"name": "SkipButton", "active": false, "components": [{"type": "UiRect"}, {"type": "UiImage"},
        {"type": "UiButton", "fields": {"onClick": [{"target": "Flow:CutsceneManager", "operation": "Skip"}]}}]}]}
]})";

} // namespace nl::test
