/*
 * Assembles the text of a test scene by joining JSON fragments; nothing is parsed here, so a
 * misplaced comma or brace shows up when a loader reads the result. enemyScene() is the entry
 * point: it writes the shared objects and has enemyObject() or enemyInstance() add the enemies and
 * hidingPlace() the places to hide. The fragments refer to one another by object path, such as
 * "UI/Joystick" or "Enemies/NOS:NOS", so an object can be renamed only together with the strings
 * that point to it. Arguments go into the text as they are, without escaping.
 */
#pragma once
// A 40 x 40 m walkable floor with the three chasing enemies, every reference of theirs set: the
// player (controller, inventory, camera body), nine patrol points in a row, a lure point, two
// beds and the car to hide in, five crawl spaces, the controls a catch switches off and a day
// cycle whose "newDay" raises the counter and switches the enemies off. Only the enemy under test is enabled; `extra` adds
// objects (walls, tables) to the file.
#include <cctype>
#include <string>

namespace nl::test {

/// Where a scene built from the content templates says it lives, so its includes resolve.
inline const std::string kTemplateSceneFile = NL_SOURCE_DIR "/content/enemy-test.json";

inline std::string lowerName(std::string name) {
    // tolower() is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast to unsigned char.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

/// `text` (a scene beginning `{"objects"`) with an include list in front, e.g. `"enemies/opening.json"`.
inline std::string withIncludes(const std::string& text, const std::string& includes) {
    // The brace that opens text is dropped and a new one written in front: {"objects": []} with
    // "a.json" becomes {"include": ["a.json"], "objects": []}. The brace must be the very first
    // character, and an empty text throws. A scene made with `fromTemplate` already begins with an
    // include list and would end up with two.
    return "{\"include\": [" + includes + "], " + text.substr(1);
}

/// The patrol points stand at x = -20 + 4 n, z = -15, for n = 1 .. 9.
inline float navX(int n) { return -20.f + 4.f * static_cast<float>(n); }

/// The enemy's references to the rest of the scene, as JSON members without braces.
inline std::string enemySceneFields(const std::string& type) {
    // These members go last, so each brings its comma in front; the patrol points go first and
    // carry theirs behind. Both can be joined to the fixed middle part without a check.
    std::string others;
    for (const char* other : {"Muldra", "Grandpa", "NOS"}) {
        // An enemy gets no reference to itself: "Grandpa" yields MuldraAI and NOSAI but not
        // GrandpaAI.
        if (type == other)
            continue;
        const std::string field = std::string(other) == "Muldra"    ? "MuldraAI"
                                  : std::string(other) == "Grandpa" ? "GrandpaAI"
                                                                    : "NOSAI";
        // The part before the colon is the object's path and the part after it the component,
        // which here share one name.
        others += ", \"" + field + "\": \"Enemies/" + other + ":" + other + "\"";
    }
    std::string navs;
    for (int n = 1; n <= 9; ++n)
        navs += "\"nav" + std::to_string(n) + "\": \"Nav/" + std::to_string(n) + "\", ";
    // The paths below lead to objects that enemyScene() writes; a scene built in another way has
    // to offer the same names. The last fixed member has no comma after it because the members in
    // `others` bring their own.
    return navs + R"("walkSpeed": 2, "chaseSpeed": 3.5, "detectionDistance": 30, "rayCastOffset": [0, 1.5, 0],
        "player": "Player", "hideText": "UI/HideText", "stopHideText": "UI/StopHideText",
        "Canvas": "JumpscareCanvas",
        "Itemlastseen": "Lure", "PlayerScript": "Player:CharacterControl", "Joystick": "UI/Joystick",
        "CrouchStand": "UI/CrouchStand", "Settings": "UI/Settings", "Crosshair": "UI/Crosshair",
        "DaysScript": "Days:DaysManager",
        "CrouchBlocker1": "Holes/1", "CrouchBlocker2": "Holes/2", "CrouchBlocker3": "Holes/3",
        "CrouchBlocker4": "Holes/4", "CrouchBlocker5": "Holes/5",
        "HideScript": "Bed1:HidePlayer", "HideScript2": "Bed2:HidePlayer",
        "StopDisBed1": "StopDisBed1", "StopDisBed2": "StopDisBed2",
        "TouchScreen": "UI/TouchScreen", "UnhideButton1": "UI/Unhide1", "UnhideButton2": "UI/Unhide2",
        "HideCam1": "HideCam1:CharacterControl", "HideCam2": "HideCam2:CharacterControl",
        "BlackScreen": "UI/BlackScreen:Animator", "Manager": "Surroundings:PITIO",
        "HideScript3Car": "Car:HidePlayer")" + others;
}

/// The agent the tests are timed with: quick to turn and to reach its speed.
inline constexpr const char* kTestAgent = R"({"speed": 2, "radius": 0.3, "acceleration": 40, "angularSpeed": 720})";

// Writes an enemy out in full, components and children included, without a template. `enabled`
// switches just the enemy's own behaviour: its agent, animator, collider and sounds are present
// either way, so references to them still resolve.
inline std::string enemyObject(const std::string& type, const std::string& position, bool enabled) {
    // The enemy refers to its own parts by full path, so the object must be placed directly under
    // "Enemies" and be named after its type.
    const std::string self = "Enemies/" + type;
    // The fields only some variants have.
    std::string own;
    // Muldra has a child V5 like the others but no field for it. The entries collected here begin
    // with a comma because they follow the members of enemySceneFields().
    if (type != "Muldra")
        own += ", \"MuldraV5\": \"" + self + "/V5\"";
    // Grandpa and NOS use the same child, SeeSound, under differently named fields.
    if (type == "Grandpa")
        own += ", \"seesound\": \"" + self + "/SeeSound\"";
    if (type == "NOS")
        own += ", \"Nosseesound\": \"" + self + "/SeeSound\"";
    // Makes the children V1 to V5 that the voice fields point to. The comma after the last one is
    // valid because Underbed follows in the list.
    std::string voices;
    for (int n = 1; n <= 5; ++n)
        voices += "{\"name\": \"V" + std::to_string(n) +
                  "\", \"components\": [{\"type\": \"SoundSource\", \"fields\": {\"loop\": true, "
                  "\"synth\": {\"preset\": \"growl\"}}}]}, ";
    // The animator has to declare these parameters under the exact names used here; Jumpscare is a
    // bool that keeps its value, while the others are triggers.
    const std::string triggers = R"([{"name": "walk", "type": "trigger"}, {"name": "sprint", "type": "trigger"},
        {"name": "idle", "type": "trigger"}, {"name": "search", "type": "trigger"},
        {"name": "bed", "type": "trigger"}, {"name": "Jumpscare", "type": "bool"}])";
    // The scene fields and the variant's own fields close the member list of the first component,
    // which is why the text after them starts with the closing braces.
    return R"({"name": ")" + type + R"(", "layer": 8, "position": )" + position +
           R"(, "components": [
      {"type": ")" + type + R"(", "enabled": )" + (enabled ? "true" : "false") + R"(, "fields": {
        "ai": ")" + self + R"(:NavAgent", "aiAnim": ")" + self + R"(:Animator",
        "JumpscareCam": "JumpscareCam", "CamRig": "PlayerCam:PhysicsBody", "MomSkin": ")" + self + R"(:MomSkin",
        "MuldraV1": ")" + self + R"(/V1", "MuldraV2": ")" + self + R"(/V2",
        "MuldraV3": ")" + self + R"(/V3", "MuldraV4": ")" + self + R"(/V4",
        "UnderbedSound": ")" + self + R"(/Underbed", )" + enemySceneFields(type) + own + R"(}},
      {"type": "NavAgent", "fields": )" + kTestAgent + R"(},
      {"type": "Animator", "fields": {"states": [{"name": "Idle"}], "parameters": )" + triggers + R"(}},
      {"type": "MomSkin", "fields": {"bone": "./Head", "target": "Player", "targetOffset": [0, 1.6, 0]}},
      {"type": "CapsuleCollider", "fields": {"radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]}},
      {"type": "PhysicsBody", "fields": {"isKinematic": true, "useGravity": false}}],
     "children": [)" + voices + R"(
      {"name": "Underbed", "components": [{"type": "SoundSource", "fields": {"loop": true, "synth": {"preset": "scream"}}}]},
      {"name": "SeeSound", "active": false},
      {"name": "Head", "position": [0, 1.6, 0]}]})";
}

/// The same enemy as the house has it: its template from content/enemies/, placed and wired to
/// this scene through overrides only.
/// `overrides`: more entries of the instance's overrides (`, "HitBox": {...}`).
inline std::string enemyInstance(const std::string& type, const std::string& position,
                                 const std::string& overrides = "") {
    // The "." entry holds the overrides for the instance's root object. It is closed before
    // `overrides` is added, so that text starts with a comma and names further objects beside ".".
    // Fields such as the agent, animator and voices are not written here and have to come from the
    // template. The finished object must also be reachable as "Enemies/" plus its type, since the
    // rest of the scene points to it that way.
    return R"({"template": ")" + type + R"(", "position": )" + position + R"(, "overrides": {".": {"fields": {
        ")" + type + R"(": {)" + enemySceneFields(type) + R"(},
        "NavAgent": )" + kTestAgent + R"(, "MomSkin": {"target": "Player"}}})" + overrides + "}}";
}

// The two beds and the car share the same buttons, joystick and hands; they differ in their name
// and in `view`, the object named as hidingPlayer. The three views in enemyScene() start inactive.
inline std::string hidingPlace(const std::string& name, const std::string& view) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "HidePlayer", "fields": {
      "hideButton": "UI/HideButton", "stopHideButton": "UI/StopHideButton", "normalPlayer": "Player",
      "hidingPlayer": ")" + view + R"(", "MuldraScript": "Enemies/Muldra:Muldra",
      "GrandpaScript": "Enemies/Grandpa:Grandpa", "NosAI": "Enemies/NOS:NOS", "Joystick": "UI/Joystick",
      "DropButton": "UI/Drop", "HandItems": "Hands", "JoystickScript": "UI/Joystick:JoyStick",
      "CSC": "UI/CrouchStand", "PlayerAcript": "Player:CharacterControl", "Handler": "UI/Handle:UiRect",
      "ShootButtons": "UI/Shoot", "Handhold": "Hands:handObjectMoves"}}]})";
}

/// The scene with `enemy` ("Muldra", "Grandpa" or "NOS") enabled at `enemyAt` and the player at
/// `playerAt` (JSON vectors); `extra` is appended to the object list (",{...}"). `fromTemplate`
/// builds that enemy from its content template (load the text as `kTemplateSceneFile`) with
/// `overrides` added to its instance's.
inline std::string enemyScene(const std::string& enemy, const std::string& enemyAt = "[0, 0, -10]",
                              const std::string& playerAt = "[0, 0, 10]", const std::string& extra = "",
                              bool fromTemplate = false, const std::string& overrides = "") {
    // These hold the contents of lists without the brackets. The separator goes in front of each
    // entry but the first, so no comma is left at the end.
    std::string navs, items, holes;
    // The first entry becomes {"name": "1", "position": [-16.000000, 0, -15]} and the ninth stands
    // at x = 16, so the row stays on the floor, which ends at 20. The names must be plain numbers
    // because the enemies look for "Nav/1" to "Nav/9".
    for (int n = 1; n <= 9; ++n)
        navs += std::string(n > 1 ? ", " : "") + "{\"name\": \"" + std::to_string(n) +
                "\", \"position\": [" + std::to_string(navX(n)) + ", 0, -15]}";
    // Ten entries to match the player's fields Addforce1 to Addforce10.
    for (int n = 1; n <= 10; ++n)
        items += std::string(n > 1 ? ", " : "") + "{\"name\": \"" + std::to_string(n) +
                 "\", \"components\": [{\"type\": \"AddforceItems\"}]}";
    // The centres run from x = -12 to 0 in steps of 3. With boxes 2 wide a gap of 1 stays between
    // neighbours, so the triggers do not overlap. Each box is 1 high and centred at 0.5, and so
    // rests on the floor.
    for (int n = 1; n <= 5; ++n)
        holes += std::string(n > 1 ? ", " : "") + "{\"name\": \"" + std::to_string(n) +
                 "\", \"position\": [" + std::to_string(-15 + 3 * n) +
                 ", 0.5, 17], \"components\": [{\"type\": \"CrouchBlock\", \"fields\": "
                 "{\"CrouchBlockk\": \"UI/CrouchStand\"}}, {\"type\": \"BoxCollider\", \"fields\": "
                 "{\"isTrigger\": true, \"size\": [2, 1, 2]}}]}";
    // `far` is where an enemy waits when it is not the one under test. Such an enemy is still
    // written, but disabled, because the beds, the car, the day cycle and the other enemies hold
    // references to it.
    auto place = [&](const std::string& type, const std::string& far) {
        // Only the enemy under test can come from a template. Without `fromTemplate` the
        // `overrides` are ignored, and with it no enabled flag is written, so the template decides
        // that.
        if (fromTemplate && type == enemy)
            return enemyInstance(type, enemyAt, overrides);
        // A name that is none of the three leaves all of them disabled at their waiting places.
        return enemyObject(type, type == enemy ? enemyAt : far, type == enemy);
    };
    // File names are in lower case, so "NOS" asks for "enemies/nos.json", which is found relative
    // to kTemplateSceneFile. The text ends with a comma because "objects" follows.
    const std::string include = fromTemplate ? "\"include\": [\"enemies/" + lowerName(enemy) + ".json\"], " : "";
    // The floor box is 1 high and centred at y = -0.5, so its top is at 0, where the player and
    // enemies stand by default. Those defaults are 20 apart on z, within the detectionDistance of
    // 30. PlayerCam is written at z = 10 whatever `playerAt` says. `extra` is placed after the
    // Enemies object and inside the object list, which is why it has to begin with a comma.
    return "{" + include + R"("objects": [
  {"name": "Floor", "position": [0, -0.5, 0], "components": [
     {"type": "BoxCollider", "fields": {"size": [40, 1, 40], "navigation": "walkable"}}]},
  {"name": "Days", "components": [{"type": "DaysManager", "fields": {"FootSteps": "Days/FootSteps",
     "Canvas2": "Overlay", "Cam": "Days/Cam", "StartButton": "Days/StartButton", "Day4Blood": "Days/Day4Blood",
     "HandItems": "Hands:handObjectMoves", "HideButton": "UI/HideButton", "UnhideButton": "UI/StopHideButton",
     "HideButton1": "UI/HideButton", "UnhideButton1": "UI/Unhide1", "HideButton2": "UI/HideButton",
     "UnhideButton2": "UI/Unhide2", "MainCam": "Days/MainCam", "PlayerT": "Player",
     "MuldraAI": "Enemies/Muldra:Muldra", "GrandpaAI": "Enemies/Grandpa:Grandpa", "NOSAI": "Enemies/NOS:NOS",
     "WispethAIScript": "Days/Ghost:WispethAI"}}],
   "children": [{"name": "FootSteps"}, {"name": "Cam"}, {"name": "StartButton"}, {"name": "Day4Blood"},
     {"name": "MainCam"}, {"name": "Ghost", "components": [{"type": "WispethAI", "enabled": false}]}]},
  {"name": "Overlay", "active": false},
  {"name": "Player", "tag": "Player", "position": )" + playerAt + R"(, "components": [
     {"type": "CharacterCapsule", "fields": {"radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]}},
     {"type": "Interact"},
     {"type": "Animator", "fields": {"states": [{"name": "Idleee"}]}},
     {"type": "CharacterControl", "fields": {"gravity": 20, "playerCamera": "PlayerCam:Camera",
        "PlayerAnim": "Player:Animator", "JoystickScript": "UI/Joystick:JoyStick", "Pickup": "Player:Interact",
        "DaysScript": "Days:DaysManager", "Addforce1": "Items/1", "Addforce2": "Items/2",
        "Addforce3": "Items/3", "Addforce4": "Items/4", "Addforce5": "Items/5", "Addforce6": "Items/6",
        "Addforce7": "Items/7", "Addforce8": "Items/8", "Addforce9": "Items/9", "Addforce10": "Items/10"}}]},
  {"name": "PlayerCam", "layer": 8, "position": [0, 1.6, 10], "components": [{"type": "Camera"},
     {"type": "SphereCollider", "fields": {"radius": 0.2}},
     {"type": "PhysicsBody", "fields": {"isKinematic": true}}, {"type": "CameraFollow"}]},
  {"name": "Hands", "components": [{"type": "handObjectMoves", "fields": {"goFollow": "PlayerCam"}}]},
  {"name": "Items", "children": [)" + items + R"(]},
  {"name": "Holes", "children": [)" + holes + R"(]},
  {"name": "Nav", "children": [)" + navs + R"(]},
  {"name": "Lure", "position": [10, 0, -10]},
  {"name": "StopDisBed1", "rotation": [0, 90, 0]},
  {"name": "StopDisBed2", "rotation": [0, 180, 0]},
  {"name": "JumpscareCam", "active": false},
  {"name": "JumpscareCanvas", "active": false},
  {"name": "HideCam1", "active": false, "components": [{"type": "CharacterControl", "enabled": false}]},
  {"name": "HideCam2", "active": false, "components": [{"type": "CharacterControl", "enabled": false}]},
  {"name": "CarView", "active": false},
  {"name": "Surroundings", "components": [{"type": "PITIO", "fields": {"Days": "Days:DaysManager"}}]},
  {"name": "UI", "children": [
     {"name": "HideText"}, {"name": "StopHideText"}, {"name": "Joystick", "components": [{"type": "JoyStick"}]},
     {"name": "CrouchStand"}, {"name": "Settings"}, {"name": "Crosshair"}, {"name": "TouchScreen"},
     {"name": "Unhide1"}, {"name": "Unhide2"}, {"name": "HideButton"}, {"name": "StopHideButton"},
     {"name": "Drop"}, {"name": "Shoot"}, {"name": "Handle", "components": [{"type": "UiRect"}]},
     {"name": "BlackScreen", "active": false, "components": [{"type": "Animator",
        "fields": {"states": [{"name": "Clear"}, {"name": "blackL"}]}}]}]},
  )" + hidingPlace("Bed1", "HideCam1") + ",\n  " + hidingPlace("Bed2", "HideCam2") + ",\n  " +
           hidingPlace("Car", "CarView") + R"(,
  {"name": "Enemies", "children": [
    )" + place("Muldra", "[-18, 0, 18]") + ",\n    " + place("Grandpa", "[18, 0, 18]") + ",\n    " +
           place("NOS", "[18, 0, 14]") + R"(]})" + extra + R"(
]})";
}

} // namespace nl::test
