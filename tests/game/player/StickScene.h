#pragma once
// A movement stick under a 1280 x 720 canvas (one canvas unit per pixel): a 200 x 200
// container centred at (640, 360) with its handle as first child, the head-bob animation,
// the day cycle, both footstep objects and the inside/outside tracker.
#include <string>

namespace nl::test {

inline const std::string kStickScene = R"({"objects": [
  {"name": "Canvas", "components": [
     {"type": "Canvas", "fields": {"referenceResolution": {"x": 1280, "y": 720}}}, {"type": "UiRect"}],
   "children": [
     {"name": "Stick", "components": [
        {"type": "UiRect", "fields": {"sizeDelta": {"x": 200, "y": 200}}},
        {"type": "UiImage"},
        {"type": "JoyStick", "fields": {"HeadBob": "HeadBob", "Days": "Days", "fOOTsTERPS": "Steps",
                                        "FootstepsGrass": "Grass", "FootseptsScript": "Tracker"}}],
      "children": [
        {"name": "Handle", "components": [
           {"type": "UiRect", "fields": {"sizeDelta": {"x": 60, "y": 60}}},
           {"type": "UiImage", "fields": {"raycastTarget": false}}]}]},
     {"name": "Look", "components": [
        {"type": "UiRect", "fields": {"anchoredPosition": {"x": 300, "y": 0}, "sizeDelta": {"x": 400, "y": 400}}},
        {"type": "UiImage", "fields": {"color": [1, 1, 1, 0]}},
        {"type": "FixedTouchField"}]}]},
  {"name": "HeadBob", "components": [{"type": "Animator", "fields": {"defaultState": "Idleee", "states": [
     {"name": "Idleee"}, {"name": "Walkkk"}, {"name": "WalkAnimationDay2"}, {"name": "WalkAnimationD3"}]}}]},
  {"name": "Days", "components": [{"type": "DaysManager"}]},
  {"name": "Steps", "active": false},
  {"name": "Grass", "active": false},
  {"name": "Tracker", "components": [{"type": "PITIO", "fields": {"Days": "Days"}}]}
]})";

} // namespace nl::test
