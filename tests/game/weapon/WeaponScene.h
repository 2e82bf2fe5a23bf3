/*
 * Builds the scene as JSON text from two fixed fragments and whatever objects a test adds. The
 * parts refer to each other by name: "@Bullet" is a template, "Gun/Muzzle" a path to an object,
 * and "Gun:Shotgun" a component on an object. Tests look up the same names and work out their
 * frame counts from the sizes, speeds and lives given here, so a changed value has to be followed
 * through the tests that include this header.
 */
#pragma once
// A shooting range: a floor tagged "ground", a wall tagged "other" 10 m ahead, a gun at the
// origin aiming along +z with its shoot buttons, the bullet and explosion templates, and
// Muldra standing 6 m ahead with its knock-out volume, respawn controller and limp body
// template. `kRangeObjects` can be joined to other objects with rangeScene().
#include <string>

namespace nl::test {

// A fragment without outer braces or a trailing comma; rangeScene() supplies both. The bullet has
// no gravity, so it flies level and its position is simply speed times time. Its life of 3 s and
// the explosion's 0.5 s are 150 and 25 frames in the tests.
inline const std::string kRangeTemplates = R"("templates": {
  "Bullet": {"name": "Bullet", "tag": "bullet", "components": [
     {"type": "SphereCollider", "fields": {"radius": 0.1}},
     {"type": "PhysicsBody", "fields": {"mass": 0.2, "useGravity": false}},
     {"type": "Bullet", "fields": {"life": 3, "CosmicExplosion": "@CosmicExplosion", "Bullett": "."}}]},
  "CosmicExplosion": {"name": "CosmicExplosion", "tag": "CosmicExplosion", "components": [
     {"type": "SphereCollider", "fields": {"radius": 1.2, "isTrigger": true}},
     {"type": "PhysicsBody", "fields": {"isKinematic": true}},
     {"type": "CosmicExplosionDuration", "fields": {"life": 0.5}}]},
  "ragdollmuldra": {"name": "ragdollmuldra", "components": [
     {"type": "BoxCollider", "fields": {"size": [0.5, 0.3, 1.6]}},
     {"type": "PhysicsBody", "fields": {"mass": 40}}]}
})";

// The inside of the objects array, without its brackets, so more objects can follow after a comma.
// The floor's top is at y = 0 and the muzzle at (0, 1, 0.6). A level shot from there meets the
// front of Muldra's hit box at z = 5.5, just before the capsule at 5.6. CantShoot starts switched
// off, so the gun begins ready to fire.
inline const std::string kRangeObjects = R"(
  {"name": "Floor", "tag": "ground", "position": [0, -0.5, 0], "components": [
     {"type": "BoxCollider", "fields": {"size": [40, 1, 40]}}]},
  {"name": "Wall", "tag": "other", "position": [0, 1.5, 10], "components": [
     {"type": "BoxCollider", "fields": {"size": [10, 3, 0.4]}}]},
  {"name": "Gun", "position": [0, 1, 0], "components": [
     {"type": "Animator", "fields": {"defaultState": "Idle",
        "states": [{"name": "Idle"}, {"name": "Shooting"}, {"name": "Loading"}]}},
     {"type": "Shotgun", "fields": {"bulletSpawnPoint": "Gun/Muzzle", "bulletTemplate": "@Bullet",
        "ShootSound": "Gun/Muzzle", "Shotgunanim": "Gun", "Player": "Arms",
        "CanShootButton": "CanShoot", "CantShootButton": "CantShoot", "Pip": "Pip",
        "Blocker": "Blocker"}}],
   "children": [{"name": "Muzzle", "position": [0, 0, 0.6], "components": [
     {"type": "SoundSource", "fields": {"synth": {"preset": "shot"}}}]}]},
  {"name": "Arms", "components": [{"type": "Animator", "fields": {"defaultState": "Idle",
     "states": [{"name": "Idle"}, {"name": "Shoot"}, {"name": "Shoot1"}]}}]},
  {"name": "CanShoot", "components": [{"type": "UiButton", "fields": {
     "onClick": [{"target": "Gun:Shotgun", "operation": "SHHOOOT"}]}}]},
  {"name": "CantShoot", "active": false},
  {"name": "Pip", "components": [{"type": "SoundSource", "fields": {"synth": {"preset": "thud"}}}]},
  {"name": "Blocker"},
  {"name": "Muldra", "tag": "muldra", "position": [0, 0, 6], "components": [
     {"type": "CapsuleCollider", "fields": {"radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}},
     {"type": "Muldra"}],
   "children": [{"name": "HitBox", "components": [
     {"type": "BoxCollider", "fields": {"size": [1, 2, 1], "center": [0, 1, 0], "isTrigger": true}},
     {"type": "BulletShoot", "fields": {"Enemy": "Muldra", "DeadEnemy": "@ragdollmuldra",
        "EnemyT": "Muldra", "MuldraScript": "Muldra", "Spawn": "Spawner", "Gez": "Countdown",
        "Gno": "Countdown", "Gha": "Countdown", "Gex": "Countdown", "GNm": "Countdown"}}]}]},
  {"name": "Spawner", "components": [{"type": "EnemySpawner", "fields": {"Muldra": "Muldra",
     "MuldraAI": "Muldra", "SpawnPoint": "Spawner"}}]},
  {"name": "Countdown", "components": [{"type": "Animator", "fields": {"defaultState": "none",
     "states": [{"name": "none"}, {"name": "1"}, {"name": "2"}, {"name": "3"}, {"name": "4"},
                {"name": "13"}]}}]})";

/// The range with `extraObjects` (JSON objects, comma-separated, may be empty) added.
inline std::string rangeScene(const std::string& extraObjects = "") {
    // The comma is written only when something follows it, since JSON allows none before the
    // closing bracket.
    return "{" + kRangeTemplates + ", \"objects\": [" + kRangeObjects +
           (extraObjects.empty() ? "" : ", " + extraObjects) + "]}";
}

} // namespace nl::test
