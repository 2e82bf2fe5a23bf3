/*
 * Runs a table of operations, each with one scene reference cleared, and checks that the operation
 * stops at the step needing it: effects of earlier steps stay, later ones do not happen, and the
 * log names the reference once. Each case gets a fresh scene, runs one intact frame, then goes
 * through unset, run and check. Button-like operations go through the scene's guard; the bear trap
 * case relies on the frame loop instead.
 */
#include "game/flow/DayReset.h"
#include "game/items/Door.h"
#include "game/items/DoorInteraction.h"
#include "game/items/Interact.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavObstacle.h"
#include "tests/game/items/FurnitureScene.h"
#include "tests/game/items/ItemScene.h"
#include "tests/support/GameFixture.h"

#include <functional>

namespace nl::test {
namespace {

constexpr float kFrame = 1.f / 50.f;

// One operation run the way a button or the frame loop runs it, with one reference unset.
struct Case {
    const char* name;
    bool furniture; // the furniture and house reset scene, else the inventory scene
    // The name expected in the log message, which can differ from the C++ member: "BatteryHand"
    // stands for items[Battery].hand.
    const char* field;
    // Clears the reference and may also prepare state that the check relies on.
    std::function<void(Scene&)> unset;
    std::function<void(Scene&)> run;
    std::function<void(Scene&)> check; // the earlier steps ran, the later ones did not
};

Interact& inventory(Scene& s) { return *s.findPath("Player")->get<Interact>(); }
DoorInteraction& doorProbe(Scene& s) { return *s.findPath("Probes")->get<DoorInteraction>(); }
bool on(Scene& s, const std::string& path) { return s.findPath(path)->activeSelf(); }

// Runs fn under the scene's guard, as a button press would. The guard returns false when fn was
// cut short, so a call that completes fails the test.
template <class C> void guardedCall(Scene& s, C& component, std::function<void()> fn) {
    EXPECT_FALSE(s.guarded(component, "a test button", fn));
}

const Case kCases[] = {
    {"pick without the hand object", false, "BatteryHand",
     [](Scene& s) { inventory(s).items[Interact::Battery].hand.clear(); },
     [](Scene& s) { guardedCall(s, inventory(s), [&] { inventory(s).PickBattery(); }); },
     [](Scene& s) {
         // The pick hides its button before it reaches the hand object; the flag and the drop
         // button come after, so they stay unset.
         EXPECT_FALSE(on(s, "UI/BatteryButton"));
         EXPECT_FALSE(inventory(s).HasBattery);
         EXPECT_FALSE(on(s, "UI/BatteryDropButton"));
     }},
    {"drop without the drop point", false, "dropPoint",
     [](Scene& s) { inventory(s).dropPoint.clear(); },
     [](Scene& s) {
         // Set directly so there is something to drop without going through a pick.
         inventory(s).HasHammer = true;
         guardedCall(s, inventory(s), [&] { inventory(s).DroppHammmmmerrr(); });
     },
     [](Scene& s) {
         // The copy is placed before the flag is cleared, so a failed drop leaves the hammer
         // carried.
         EXPECT_TRUE(inventory(s).HasHammer);
         EXPECT_EQ(s.find("HammerObj(Clone)"), nullptr);
     }},
    {"probe without the bear trap", false, "Trap",
     [](Scene& s) { inventory(s).Trap.clear(); },
     [](Scene& s) {
         aimAt(s, kTrapX, 2);
         // The probe runs inside the frame, so no guarded call is needed. Facing the trap for
         // several frames repeats the failure, yet one log line is expected.
         s.engine().frame(kFrame);
         s.engine().frame(kFrame);
     },
     [](Scene& s) {
         EXPECT_TRUE(on(s, "UI/Fill") && on(s, "UI/Hold"));
     }},
    {"locked door without its sound", true, "Locked",
     [](Scene& s) { doorProbe(s).Locked.clear(); },
     [](Scene& s) { guardedCall(s, doorProbe(s), [&] { doorProbe(s).Door4(); }); },
     [](Scene& s) {
         EXPECT_TRUE(on(s, "FurnitureUI/DoorIsLockedText"));
         EXPECT_TRUE(doorProbe(s).textTimerOnOff);
         // The array counts from 0, so doors[3] is door 4.
         EXPECT_FALSE(doorProbe(s).doors[3]->doorOpen);
     }},
    {"door without its animator", true, "doorAnim",
     [](Scene& s) { doorProbe(s).doors[0]->doorAnim.clear(); },
     [](Scene& s) { guardedCall(s, doorProbe(s), [&] { doorProbe(s).Door1(); }); },
     [](Scene& s) {
         EXPECT_FALSE(doorProbe(s).doors[0]->doorOpen);
         EXPECT_FALSE(s.findPath("Doors/Door1")->get<NavObstacle>()->enabled());
     }},
    {"house reset without the door probe", true, "DoorInteract",
     [](Scene& s) {
         s.findPath("HouseReset")->get<DayReset>()->DoorInteract.clear();
         // Opens door 2, and the next line disables an agent, so that any reset work past the
         // missing reference would show.
         doorProbe(s).doors[1]->PlayAnimationDoor();
         s.findPath("Enemies/NOS")->get<NavAgent>()->setEnabled(false);
     },
     [](Scene& s) {
         DayReset& reset = *s.findPath("HouseReset")->get<DayReset>();
         guardedCall(s, reset, [&] { reset.ResetAll(); });
     },
     [](Scene& s) {
         EXPECT_TRUE(doorProbe(s).doors[1]->doorOpen);
         EXPECT_FALSE(s.findPath("Enemies/NOS")->get<NavAgent>()->enabled());
     }},
};

// Adds the floor and the three enemies to the included reset scene. It is loaded under a path in
// tests/data, against which the include resolves.
const std::string kResetScene = R"({"include": ["house-reset.json"], "objects": [
  {"name": "Floor", "position": [0, -0.1, 0], "components": [
    {"type": "BoxCollider", "fields": {"size": [20, 0.2, 20], "navigation": "walkable"}}]},
  {"name": "Enemies", "children": [
    {"name": "Muldra", "components": [{"type": "Muldra"}, {"type": "NavAgent"}]},
    {"name": "Grandpa", "position": [2, 0, 0], "components": [{"type": "Grandpa"}, {"type": "NavAgent"}]},
    {"name": "NOS", "position": [4, 0, 0], "components": [{"type": "NOS"}, {"type": "NavAgent"}]}]}
]})";

TEST(MissingReference, EndsTheStepThatUsesItLogsOnceAndNothingCrashes) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new fixture per case keeps cleared references and log counts from carrying over.
        GameFixture g;
        Scene* s = c.furniture ? g.load(kResetScene, NL_SOURCE_DIR "/tests/data/reset.json")
                               : g.load(itemSceneText(), "items.json");
        ASSERT_NE(s, nullptr);
        g.frames(1, kFrame);
        c.unset(*s);
        c.run(*s);
        c.check(*s);
        // Further frames give a repeated message the chance to appear before the count is taken.
        g.frames(3, kFrame);
        EXPECT_EQ(g.logged("reference '" + std::string(c.field) + "' is not set"), 1);
    }
}

} // namespace
} // namespace nl::test
