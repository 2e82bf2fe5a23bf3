#pragma once
// The player scene with the two ambient beds, an inside volume round the origin and an
// outside volume 10 m to the east, the sky turning, a picture on the wall 5 m ahead and a vase
// to the west.
#include "tests/game/player/PlayerScene.h"

#include <string>

namespace nl::test {

inline const std::string kWorldObjects = R"(
  {"name": "InsideBed", "components": [{"type": "SoundSource", "fields": {
     "synth": {"preset": "roomTone"}, "loop": true, "playOnEnable": true, "volume": 0}}]},
  {"name": "OutsideBed", "components": [{"type": "SoundSource", "fields": {
     "synth": {"preset": "wind"}, "loop": true, "playOnEnable": true, "volume": 0}}]},
  {"name": "Inside", "position": [0, 1, 0], "components": [
     {"type": "BoxCollider", "fields": {"size": [6, 2, 6], "isTrigger": true}},
     {"type": "AmbientChange", "fields": {"InsideAmb": "InsideBed", "OutsideAmb": "OutsideBed", "Days": "Days"}}]},
  {"name": "Outside", "position": [10, 1, 0], "components": [
     {"type": "BoxCollider", "fields": {"size": [6, 2, 6], "isTrigger": true}},
     {"type": "AmbOutside", "fields": {"InsideAmb": "InsideBed", "OutsideAmb": "OutsideBed", "Days": "Days"}}]},
  {"name": "Sky", "components": [{"type": "SkyboxManager", "fields": {"speed": 2}}]},
  {"name": "Picture", "position": [0, 1.5, 5], "components": [
     {"type": "BoxCollider", "fields": {"size": [0.8, 0.6, 0.05]}},
     {"type": "PhysicsBody", "fields": {"isKinematic": true, "mass": 2}},
     {"type": "SoundSource", "fields": {"synth": {"preset": "clatter"}}},
     {"type": "rivNerTavla", "fields": {"sOUND": "Picture"}}]},
  {"name": "Vase", "position": [-3, 0.3, 0], "components": [
     {"type": "BoxCollider", "fields": {"size": [0.3, 0.6, 0.3]}},
     {"type": "BoxCollider", "fields": {"size": [0.7, 0.8, 0.7], "isTrigger": true}},
     {"type": "PhysicsBody", "fields": {"isKinematic": true, "mass": 1}},
     {"type": "SoundSource", "fields": {"synth": {"preset": "clatter"}}},
     {"type": "rivObjects", "fields": {"Sound": "Vase"}}]})";

inline std::string worldScene() {
    const std::string scene = kPlayerScene;
    return scene.substr(0, scene.rfind(']')) + "," + kWorldObjects + "\n]}";
}

} // namespace nl::test
