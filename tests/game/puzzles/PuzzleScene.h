/*
 * Builds the puzzle room as one JSON text and offers helpers to change that text before loading
 * and to act on the scene afterwards. puzzleScene() joins fixed blocks with the output of small
 * string builders, whose entries each end in a comma and a line break. Objects refer to one
 * another by name or path, so a rename has to be made in every block that uses it.
 * registerPuzzleProbes() has to run before the first load, because the text names a component that
 * exists only here.
 */
#pragma once
// Every puzzle of the house, the garage and the car in one room. The look-ray targets stand in
// a row at z = 2, three metres apart, facing an eye that lookAt() puts two metres in front of
// one. The offers, hints and rings are plain objects; every Locks reference field F names the
// object F (or the component on it), so `withField(scene, "Locks", "Jail", "null")` unsets one.
// The cutscene is a small behaviour counting its "OnTask" calls.
#include "game/items/Interact.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

#include <string>
#include <vector>

namespace nl::test {

/// Stands in for the cutscene player: counts the calls of its operation "OnTask".
struct CutsceneProbe : Behaviour {
    // Starts at 0 with each loaded scene, as the component is created anew.
    int calls = 0;
    void OnTask() { ++calls; }
    void reflect(Reflector& r) override {
        Behaviour::reflect(r);
        // Registering the operation under this name lets it be called by text, as a button binding
        // does.
        r.op("OnTask", &CutsceneProbe::OnTask);
    }
};

/// The look-ray targets in row order: name, tag and extra components.
struct PuzzleTarget {
    // The object's name, which look() and the reference fields use to find it.
    const char* name;
    // Separate from the name and often different: Chain is tagged trig, and BatteryHolder is
    // tagged placebattery.
    const char* tag;
    // JSON added straight after the box collider inside the component array, so it has to begin
    // with a comma; an empty string leaves the collider alone.
    const char* components;
};

// The table is built on the first call and shared by later ones, so callers can keep the
// reference.
inline const std::vector<PuzzleTarget>& puzzleTargets() {
    // The order sets the place in the row: StartBox stands at x = 0, LeverPlace at 3, and Wall,
    // the twentieth, at 57. That leaves the row clear of the car and its road at x = 100. Entries
    // can be moved or added without changing lookAt(), which reads the position from the loaded
    // object.
    static const std::vector<PuzzleTarget> targets = {
        {"StartBox", "startbox", R"(, {"type": "Animator", "fields": {"states": [{"name": "Shut"}, {"name": "Box"}]}})"},
        {"LeverPlace", "LeverPlace", ""},
        {"BookPlace", "BookPlace", ""},
        {"Plank1", "plank", R"(, {"type": "PhysicsBody", "fields": {"isKinematic": true}})"},
        {"Plank2", "plank2", R"(, {"type": "PhysicsBody", "fields": {"isKinematic": true}})"},
        {"Plank3", "plank3", R"(, {"type": "PhysicsBody", "fields": {"isKinematic": true}})"},
        {"Plank4", "plank4", R"(, {"type": "PhysicsBody", "fields": {"isKinematic": true}})"},
        {"Lock", "lock", R"(, {"type": "PhysicsBody", "fields": {"isKinematic": true}})"},
        {"Torus", "torus", ""},
        {"PianoDoor", "pianodoor", R"(, {"type": "Animator", "fields": {"states": [{"name": "Shut"}, {"name": "Piano"}]}})"},
        {"Piano", "piano", ""},
        {"ItemPanel", "itempanel", ""},
        {"Screw1", "screw1", R"(, {"type": "Animator", "fields": {"states": [{"name": "In"}, {"name": "Screw1"}]}})"},
        {"Screw2", "screw2", R"(, {"type": "Animator", "fields": {"states": [{"name": "In"}, {"name": "Screw2"}]}})"},
        {"Screw11", "screw11", R"(, {"type": "Animator", "fields": {"states": [{"name": "In"}, {"name": "Screw1Mine"}]}})"},
        {"Screw22", "screw22", R"(, {"type": "Animator", "fields": {"states": [{"name": "In"}, {"name": "Screw2Mine"}]}})"},
        {"Chain", "trig", ""},
        {"LeverUP", "LeverUP", ""},
        {"BatteryHolder", "placebattery", ""},
        {"Wall", "Untagged", ""},
    };
    return targets;
}

// Makes objects with a name and an active flag but no components, for things the tests only check
// as shown or hidden. The trailing comma lets the calls be joined freely; puzzleScene() cuts the
// final one.
inline std::string plainObjects(std::initializer_list<const char*> names, bool active) {
    std::string out;
    for (const char* n : names)
        out += std::string(R"({"name": ")") + n + R"(", "active": )" + (active ? "true" : "false") + "},\n";
    return out;
}

// Both states and parameters are finished JSON arrays, pasted in unchanged. The tests count on the
// first state listed being the one at rest: Plate reports Held until it changes to fall.
inline std::string animatorObject(const char* name, const char* states, const char* parameters = "[]") {
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "Animator", "fields": {"states": )" +
           states + R"(, "parameters": )" + parameters + "}}]},\n";
}

// One object per name with a SoundSource at its default settings, so that a reference to the name
// finds a sound to play.
inline std::string soundObjects(std::initializer_list<const char*> names) {
    std::string out;
    for (const char* n : names)
        out += std::string(R"({"name": ")") + n + R"(", "components": [{"type": "SoundSource"}]},)" + "\n";
    return out;
}

inline std::string puzzleTargetsJson() {
    std::string out;
    // Grows by 3 per target. The boxes are 0.6 wide, so 2.4 m stay free between neighbours and a
    // ray looking straight at one cannot touch the next.
    float x = 0;
    for (const PuzzleTarget& t : puzzleTargets()) {
        // Piano alone starts switched off; opening the piano door is what makes it available.
        const bool active = std::string(t.name) != "Piano";
        // Height 1.5 is also the eye's height, so a level ray meets the middle of the box. With
        // the target at z = 2 and the eye at z = 0, the near face is 1.7 m away.
        out += std::string(R"({"name": ")") + t.name + R"(", "tag": ")" + t.tag + R"(", "active": )" +
               (active ? "true" : "false") + R"(, "position": [)" + std::to_string(x) +
               R"(, 1.5, 2], "components": [{"type": "BoxCollider", "fields": {"size": [0.6, 0.6, 0.6]}})" +
               t.components + "]},\n";
        x += 3;
    }
    return out;
}

// The keys must match the field names of Locks letter for letter, odd spellings included, and the
// values must name objects built below. The two can differ: PanelCol points to LeverPlace, TagBro
// to Torus, and both BlockerRig and Navv to Blocker, which carries a physics body and a
// NavObstacle. To unset a reference, give withField() the key, not the object's name.
inline const char* kLocksFields = R"({"type": "Locks", "fields": {
    "SeeRay": "Eye", "Inventory": "Player", "EscapeScript": "CarSeat", "PlankScript": "Planks",
    "LeverUp": "Garage", "Cutsceme": "Cutscene", "Dust": "Dust",
    "CantOpenLeverText": "CantOpenLeverText", "LeverButton": "LeverButton", "AnimatedLever": "AnimatedLever",
    "RingLever": "RingLever", "HandLever": "HandLever", "DropLever": "DropLever", "PanelCol": "LeverPlace",
    "Jail": "Jail", "NeedBookText": "NeedBookText", "BookButton": "BookButton", "PlacedBook": "PlacedBook",
    "RingBook": "RingBook", "HandBook": "HandBook", "DropBook": "DropBook", "PlacedBookTrigger": "BookPlace",
    "BookShelfAnim": "Shelf", "NOSPARENT": "NosParent", "nospos": "NosPos",
    "NeedPadlockText": "NeedPadlockText", "PadlockButton": "PadlockButton", "RingLock": "RingLock",
    "LockRig": "Lock", "BlockerRig": "Blocker", "Navv": "Blocker",
    "NeedRopeText": "NeedRopeText", "RopeButton": "RopeButton", "RingRope": "RingRope",
    "PlatformAnim": "CarPlatform", "Carel": "Carel", "RopeRig": "RopeBody", "TagBro": "Torus", "Cut": "Cut",
    "PainodoorButton": "PainodoorButton", "PianoButton": "PianoButton", "PianodoorAnim": "PianoDoor",
    "PianoSound": "PianoTune", "PlayPianoCol": "Piano", "BoxButt0on": "BoxButt0on", "BoxAnim": "StartBox",
    "PanelButton": "PanelButton", "NeedShotButton": "NeedShotButton",
    "HammerButton1": "HammerButton1", "HammerButton2": "HammerButton2", "HammerButton3": "HammerButton3",
    "HammerButton4": "HammerButton4", "RingPlank1": "RingPlank1", "RingPlank2": "RingPlank2",
    "RingPlank3": "RingPlank3", "RingPlank4": "RingPlank4",
    "NeedScrewdriverButton": "NeedScrewdriverButton", "Screwing": "Screwing",
    "Screw1Button": "Screw1Button", "Screw2Button": "Screw2Button", "Ring1": "Ring1", "Ring2": "Ring2",
    "Screw1Anim": "Screw1", "Screw2Anim": "Screw2", "Screws1": "Screws1", "Screws2": "Screws2",
    "Panel": "Panel", "ScrewMine1Button": "ScrewMine1Button", "ScrewMine2Button": "ScrewMine2Button",
    "RingMine1": "RingMine1", "RingMine2": "RingMine2", "Screw1MineAnim": "Screw11", "Screw2MineAnim": "Screw22",
    "Screws1Mine": "Screws1Mine", "Screws2Mine": "Screws2Mine", "Plate": "Plate",
    "ChainnButton": "ChainnButton", "RingChainn": "RingChainn", "RopeTrigger": "Chain",
    "RH1": "RH1", "RH2": "RH2"}})";

/// The room of every puzzle. The player's inventory is switched off: here it only holds what the
/// hand carries, its own look-at offers are the item tests' concern.
inline std::string puzzleScene() {
    // The text stops inside the component array of Puzzles, so that the Locks block can be put in
    // there and the next piece closes the array.
    std::string s = R"({"objects": [
  {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [400, 1, 400]}}]},
  {"name": "Eye", "position": [0, 1.5, 0]},
  {"name": "Player", "tag": "Player", "position": [0, 0, -6], "components": [
     {"type": "CharacterCapsule", "fields": {"radius": 0.4, "height": 2, "center": [0, 1, 0]}},
     {"type": "Interact", "enabled": false}]},
  {"name": "Cutscene", "components": [{"type": "CutsceneProbe"}]},
  {"name": "Puzzles", "components": [)";
    s += kLocksFields;
    // The car and the road's end have to fit together. The clip moves the car from z = 0 to z = 30
    // in 2 s, and the trigger around z = 30 is 6 deep, from 27 to 33. The car is 4 long, so its
    // front enters once its centre reaches z = 25. Changing the clip, either box or the position
    // of RoadEnd also shifts the start of the ending, on which the frame counts in the escape
    // tests depend.
    s += R"(]},
  {"name": "Planks", "components": [{"type": "Planks", "fields": {"Plank1": "Plank1", "Plank2": "Plank2",
     "Plank3": "Plank3", "Plank4": "Plank4", "NeedHammerText": "NeedHammerText", "Pickup": "Player",
     "Inventory": "Puzzles", "BreakS": "BreakS"}}]},
  {"name": "Garage", "components": [{"type": "LeverUPGarageRoom", "fields": {"Lever": "GarageLever",
     "GarageDoor": "GarageMechanism", "SeeRay": "Eye", "LeverButton": "LeverUPButton", "GarageSound": "GarageSound",
     "LeverCol": "LeverUP", "NeedBatteryText": "NeedBatteryText", "BatteryButton": "BatteryButton",
     "RingBattery": "RingBattery", "PlacedBattery": "PlacedBattery", "HandBattery": "HandBattery",
     "DropBattery": "DropBattery", "Pickup": "Player", "PuzzleScript": "Puzzles", "GarageDooooor": "GarageDoor",
     "BatteryTrigger": "BatteryHolder", "Obs": "GarageObstacle", "PlaceSound": "PlaceSound"}}]},
  {"name": "CarSeat", "components": [{"type": "Escape", "fields": {"LockScript": "Puzzles", "Pickup": "Player",
     "LeverUp": "Garage", "CantEscapeyet": "CantEscapeyet", "GoCar": "Car", "SettingsButton": "SettingsButton",
     "StartButton": "StartButton", "CarExitButton": "CarExitButton", "Chara": "Player", "PlatForm": "CarPlatform",
     "Muldra": "Enemies/Muldra", "Grandpa": "Enemies/Grandpa", "Nos": "Enemies/Nos", "Wispeth": "Enemies/Wispeth"}}]},
  {"name": "Car", "tag": "car", "position": [100, 0.5, 0], "components": [
     {"type": "BoxCollider", "fields": {"size": [2, 1, 4]}},
     {"type": "PhysicsBody", "fields": {"isKinematic": true}},
     {"type": "Animator", "fields": {"defaultState": "Parked", "parameters": [{"name": "Escape", "type": "bool"}],
        "states": [{"name": "Parked"}, {"name": "CarEscape", "duration": 2, "tracks": [{"property": "localPosition",
          "keys": [{"time": 0, "value": [100, 0.5, 0]}, {"time": 2, "value": [100, 0.5, 30]}]}]}]}}]},
  {"name": "RoadEnd", "position": [100, 1, 30], "components": [
     {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [6, 4, 6]}},
     {"type": "CarEnd", "fields": {"Car": "Car", "Player": "Player", "Enemies": "Enemies",
       "EndingEnemies": "EndingEnemies", "EndingCam": "EndingCam", "Canvas": "Canvas",
       "EndingCanvas": "EndingCanvas", "CarPlayer": "CarPlayer", "Bullet": "Bullet"}}]},
  {"name": "EndingCanvas", "active": false, "children": [
     {"name": "Credits", "components": [{"type": "Endingg", "fields": {"CeE": "EndingCanvas/TheEnd"}}]},
     {"name": "TheEnd", "active": false}]},
  {"name": "Enemies", "children": [{"name": "Muldra"}, {"name": "Grandpa"}, {"name": "Nos"}, {"name": "Wispeth"}]},
  {"name": "Blocker", "position": [-10, 1, 0], "components": [
     {"type": "BoxCollider", "fields": {"size": [1, 2, 0.2]}},
     {"type": "PhysicsBody", "fields": {"isKinematic": true}}, {"type": "NavObstacle"}]},
  {"name": "RopeBody", "position": [-14, 1, 0], "components": [
     {"type": "BoxCollider", "fields": {"size": [0.1, 1, 0.1]}}, {"type": "PhysicsBody", "fields": {"isKinematic": true}}]},
  {"name": "Panel", "position": [-18, 1, 0], "components": [
     {"type": "BoxCollider", "fields": {"size": [1, 1, 0.1]}}, {"type": "PhysicsBody", "fields": {"isKinematic": true}}]},
  {"name": "GarageObstacle", "components": [{"type": "NavObstacle"}]},
  {"name": "NosParent", "active": false}, {"name": "NosPos", "position": [5, 0, 5]},
)";
    s += puzzleTargetsJson();
    // Jail has just one state; the tests judge it by the JAIL parameter instead.
    s += animatorObject("Jail", R"([{"name": "Shut"}])", R"([{"name": "JAIL", "type": "bool"}])");
    s += animatorObject("Shelf", R"([{"name": "Still"}, {"name": "BookShelfMove", "duration": 1}])");
    s += animatorObject("CarPlatform", R"([{"name": "Up"}, {"name": "Platform"}])");
    s += animatorObject("Carel", R"([{"name": "Up"}, {"name": "PlatFormer"}])");
    // The fall state is entered only after both mine screws and the chain are done.
    s += animatorObject("Plate", R"([{"name": "Held"}, {"name": "fall"}])");
    s += animatorObject("RH1", R"([{"name": "Whole"}, {"name": "R1H"}])");
    s += animatorObject("RH2", R"([{"name": "Whole"}, {"name": "R2H"}])");
    s += animatorObject("GarageLever", R"([{"name": "Down"}, {"name": "LeverUp2", "duration": 1}])");
    s += animatorObject("GarageMechanism", R"([{"name": "Still"}, {"name": "OpenGarageDoor", "duration": 1}])");
    s += animatorObject("GarageDoor", R"([{"name": "Shut"}, {"name": "Garagedoor", "duration": 1}])");
    s += soundObjects({"Cut", "PianoTune", "Screwing", "BreakS", "GarageSound", "PlaceSound"});
    // These start hidden because the tests wait for them to appear: offers and rings on a look,
    // hints on a failed press, placed items on a solved puzzle, and the ending's objects when the
    // car arrives.
    s += plainObjects({"Dust", "AnimatedLever", "PlacedBook", "PlacedBattery", "EndingEnemies", "EndingCam", "Bullet",
                       "CantOpenLeverText", "NeedBookText", "NeedPadlockText", "NeedRopeText", "NeedShotButton",
                       "NeedScrewdriverButton", "NeedHammerText", "NeedBatteryText", "CantEscapeyet",
                       "LeverButton", "RingLever", "BookButton", "RingBook", "PadlockButton", "RingLock",
                       "RopeButton", "RingRope", "PianoButton", "PainodoorButton", "BoxButt0on", "PanelButton",
                       "HammerButton1", "HammerButton2", "HammerButton3", "HammerButton4", "RingPlank1",
                       "RingPlank2", "RingPlank3", "RingPlank4", "Screw1Button", "Screw2Button", "Ring1", "Ring2",
                       "ScrewMine1Button", "ScrewMine2Button", "RingMine1", "RingMine2", "ChainnButton",
                       "RingChainn", "LeverUPButton", "BatteryButton", "RingBattery"},
                      false);
    // These start visible so that their going can be seen, such as HandLever once the lever is
    // mounted or SettingsButton when the car leaves.
    s += plainObjects({"HandLever", "DropLever", "HandBook", "DropBook", "HandBattery", "DropBattery", "Screws1",
                       "Screws2", "Screws1Mine", "Screws2Mine", "SettingsButton", "StartButton", "CarExitButton",
                       "Canvas", "CarPlayer"},
                      true);
    // Removes the comma and the line break after it, as JSON allows no comma before the closing
    // bracket. This holds only while the last piece added ends in exactly those two characters.
    s.erase(s.size() - 2); // the last comma
    s += "\n]}";
    return s;
}

/// `scene` with `component`'s field `field` set to `value` (a JSON value: "null" unsets it).
inline std::string withField(std::string scene, const std::string& component, const std::string& field,
                             const std::string& value) {
    // Finds the first component of this type, so with several of a kind only the first can be
    // changed. The text must have the same spacing as here, one blank after the colon.
    const size_t from = scene.find("\"type\": \"" + component + "\"");
    const std::string key = "\"" + field + "\": ";
    // The search starts at the component but does not stop at its end. The field must therefore be
    // written out in that component, or a field of the same name in a later one would be changed.
    const size_t at = scene.find(key, from);
    // The old value runs up to the next comma or closing brace, which suits names, numbers and
    // null but not arrays or objects. For Jail in Locks, the quoted name between the colon and the
    // comma is replaced by null and the comma stays.
    const size_t end = scene.find_first_of(",}", at + key.size());
    return scene.replace(at + key.size(), end - at - key.size(), value);
}

/// Empties the hand, then puts `item` (null: nothing) in it, as picking it up does.
inline void holdOnly(Interact& hand, bool Interact::*item) {
    // Goes through pointers to the ten item flags. A new item flag in Interact belongs in this
    // list too, or it would stay set when the tests change tools.
    for (bool Interact::*flag : {&Interact::HasSecretKey, &Interact::HasBattery, &Interact::HasChainCutter,
                                 &Interact::HasOldKey, &Interact::HasScrew, &Interact::HasPadlock,
                                 &Interact::HasTeddy, &Interact::HasHammer, &Interact::HasShootgun,
                                 &Interact::HasLever})
        hand.*flag = false;
    if (item)
        hand.*item = true;
}

/// Registers the test-only behaviours of the puzzle room.
inline void registerPuzzleProbes(ComponentRegistry& registry) {
    // The name has to equal the type written for the Cutscene object in puzzleScene().
    registry.add<CutsceneProbe>("CutsceneProbe");
}

/// Puts the eye two metres in front of the target `name`, looking at it.
inline void lookAt(Scene& scene, const char* name) {
    SceneObject* target = scene.findPath(name);
    // For LeverPlace at (3, 1.5, 2) the eye goes to (3, 1.5, 0), looking along +z.
    scene.findPath("Eye")->setPosition(target->position() - Vec3(0, 0, 2));
    // Undoes the turn that lookAway() may have left; otherwise the eye would stand before the
    // target with its back to it.
    scene.findPath("Eye")->setRotation(Quat(1, 0, 0, 0));
}

/// Turns the eye round, to look into the open room (nothing within reach).
inline void lookAway(Scene& scene) {
    // Only the direction changes. The eye stays in front of its last target, and its ray now runs
    // along -z, away from the row.
    scene.findPath("Eye")->setRotation(quatFromEulerDegrees(Vec3(0, 180, 0)));
}

} // namespace nl::test
