#pragma once
// A walkable floor with a creaking board, a vase resting on an untagged rug (it makes a noise
// when it lands on surfaces tagged "other", as the floor is), the
// piano, the lure point, the three chasing enemies (their behaviours switched off, so only the
// noise sources write their flags), eleven doors that enemies open and the volume they switch
// off, the chase music with the ambience, and the player with the inside/outside tracker.
// "Walker", tagged "DoorActivator", is an agent on the mesh, as an enemy's door volume is.
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace nl::test {

inline std::string enemyDoor(int n) {
    const std::string name = "Door" + std::to_string(n);
    const std::string x = std::to_string(n * 4);
    return R"(
  {"name": ")" + name + R"(", "position": [)" + x + R"(, 0, 10], "components": [
     {"type": "Animator", "fields": {"defaultState": "Close", "states": [{"name": "Close"},
        {"name": "Open", "duration": 1, "tracks": [{"target": "./Leaf", "property": "localRotation",
          "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 90, 0]}]}]}]}},
     {"type": "Door", "fields": {"doorAnim": ")" + name + R"("}},
     {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 1], "center": [0, 1, 0]}},
     {"type": "NavObstacle", "fields": {"center": [1.5, 1, 0], "size": [1, 2, 0.1]}},
     {"type": "EnemyOpenDoor", "fields": {"DoorScript": ")" + name + R"("}}],
   "children": [{"name": "Leaf", "position": [0.5, 1, 0]}]},)";
}

inline std::string lureScene() {
    std::string s = R"({"objects": [
  {"name": "Floor", "tag": "other", "position": [0, -0.1, 0], "components": [
     {"type": "BoxCollider", "fields": {"size": [100, 0.2, 100], "navigation": "walkable"}}]},
  {"name": "Rug", "position": [20, 0.05, 0], "components": [{"type": "BoxCollider", "fields": {"size": [2, 0.1, 2]}}]},
  {"name": "Player", "tag": "Player", "position": [0, 0, -5], "components": [
     {"type": "CharacterCapsule", "fields": {"radius": 0.4, "height": 2, "center": [0, 1, 0]}},
     {"type": "PITIO"}]},
  {"name": "Board", "position": [0, 0, 0], "components": [
     {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [1, 0.4, 1], "center": [0, 0.2, 0]}},
     {"type": "SoundSource"},
     {"type": "CreakFloor", "fields": {"Creak": "Board", "Trigger": "Board", "MuldraAI": "Muldra",
        "NosAI": "Nos", "Lastseen": "LurePoint"}}]},
  {"name": "Vase", "position": [20, 0.25, 0], "components": [
     {"type": "BoxCollider", "fields": {"size": [0.3, 0.3, 0.3]}}, {"type": "PhysicsBody"}, {"type": "SoundSource"},
     {"type": "ObjectFallSound", "fields": {"TouchSound": "Vase", "MuldraAI": "Muldra", "NOSAI": "Nos",
        "LastSeen": "LurePoint"}}]},
  {"name": "Piano", "position": [-8, 0, 3], "components": [
     {"type": "PianoSound", "fields": {"Piano": "Piano", "LastSeen": "LurePoint", "MuldraAI": "Muldra", "NosAI": "Nos"}}]},
  {"name": "LurePoint", "position": [30, 0, 30]},
  {"name": "Muldra", "components": [{"type": "Muldra", "enabled": false}]},
  {"name": "Nos", "components": [{"type": "NOS", "enabled": false}]},
  {"name": "Grandpa", "components": [{"type": "Grandpa", "enabled": false}]},
  {"name": "Walker", "tag": "DoorActivator", "position": [4, 0, 6], "components": [
     {"type": "NavAgent", "fields": {"speed": 3}},
     {"type": "PhysicsBody", "fields": {"isKinematic": true}},
     {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.4, "center": [0, 1, 0]}}]},
  {"name": "Blocker", "position": [-20, 1, -20], "components": [{"type": "BoxCollider"}]},
  {"name": "Doors", "components": [{"type": "DoorOpenCooldown", "fields": {"Script": "Door1", "Script2": "Door2",
     "Script3": "Door3", "Script4": "Door4", "Script5": "Door5", "Script6": "Door6", "Script7": "Door7",
     "Script8": "Door8", "Script9": "Door9", "Script10": "Door10", "Script11": "Door11", "Col": "Blocker"}}]},
  {"name": "Music", "components": [{"type": "ChaseTheme", "fields": {"MuldraAI": "Muldra", "GrandpaAI": "Grandpa",
     "NosAI": "Nos", "ChaseThemes": "Music/Chase", "AmbSound": "Music/Amb", "AmbMus": "Music/AmbMus",
     "Outsidee": "Music/Outside", "Script": "Player"}}],
   "children": [
     {"name": "Chase", "components": [{"type": "SoundSource", "fields": {"loop": true, "playOnEnable": true, "volume": 0}}]},
     {"name": "Amb", "components": [{"type": "SoundSource", "fields": {"loop": true, "volume": 0.5}}]},
     {"name": "AmbMus", "components": [{"type": "SoundSource", "fields": {"loop": true, "volume": 0.5}}]},
     {"name": "Outside", "components": [{"type": "SoundSource", "fields": {"loop": true, "volume": 0.5}}]}]},)";
    for (int n = 1; n <= 11; ++n)
        s += enemyDoor(n);
    s.pop_back(); // the last comma
    return s + "\n]}";
}

/// The lure scene loaded and run for one frame.
struct LureRoom : ::testing::Test {
    GameFixture g;
    Scene* s = nullptr;

    void SetUp() override {
        s = g.load(lureScene());
        ASSERT_NE(s, nullptr);
        g.frames(1);
    }
    SceneObject* object(const char* path) { return s->findPath(path); }
};

} // namespace nl::test
