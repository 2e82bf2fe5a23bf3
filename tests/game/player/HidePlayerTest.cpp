/*
 * Tests a hiding place that swaps the walking player for a hiding view and switches the controls
 * and the enemies' hiding checks along with it. A generated scene holds a bed with a trigger
 * volume, the player, three enemies and the switched objects. Tests either walk the capsule into
 * the volume, so that physics offers the hide button, or invoke Hide and UnHide by name without
 * walking there. Two further tests leave one reference null and use the half-finished state to
 * show in which order the steps run.
 */
#include "game/player/HidePlayer.h"
#include "game/enemies/Grandpa.h"
#include "game/enemies/Muldra.h"
#include "game/enemies/NOS.h"
#include "game/player/CharacterControl.h"
#include "game/player/JoyStick.h"
#include "game/player/handObjectMoves.h"
#include "platform/physics/CharacterCapsule.h"
#include "platform/ui/UiRect.h"
#include "tests/support/GameFixture.h"

#include <string>

namespace nl {
namespace {

// A bed with its hiding volume round (0, 1, 0), a player standing 5 m away on a floor, the
// three enemies and every control the hiding place switches. `unset` names a field of the
// HidePlayer left null (a key may appear once in an object, so it is replaced, not repeated).
std::string hideScene(const std::string& playerTag = "Player", const std::string& unset = "") {
    std::string text = R"({"objects": [
      {"name": "Floor", "position": [0, -0.5, 0],
       "components": [{"type": "BoxCollider", "fields": {"size": [40, 1, 40]}}]},
      {"name": "Muldra", "components": [{"type": "Muldra"}]},
      {"name": "Grandpa", "components": [{"type": "Grandpa"}]},
      {"name": "NOS", "components": [{"type": "NOS"}]},
      {"name": "HideButton", "active": false},
      {"name": "StopHideButton", "active": false},
      {"name": "Player", "tag": ")" +
           playerTag + R"(", "position": [0, 0.05, -5],
       "components": [{"type": "CharacterCapsule"}, {"type": "CharacterControl"}]},
      {"name": "HidingView", "active": false},
      {"name": "Stick", "components": [{"type": "JoyStick"}]},
      {"name": "DropButtons"},
      {"name": "HandItems"},
      {"name": "HandRig", "components": [{"type": "handObjectMoves", "fields": {"goFollow": "Player"}}]},
      {"name": "CSC"},
      {"name": "Handle", "components": [{"type": "UiRect",
       "fields": {"anchoredPosition": {"x": 5, "y": 7}}}]},
      {"name": "ShootButtons"},
      {"name": "Bed", "position": [0, 1, 0], "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}},
        {"type": "HidePlayer", "fields": {
          "hideButton": "HideButton", "stopHideButton": "StopHideButton",
          "normalPlayer": "Player", "hidingPlayer": "HidingView",
          "MuldraScript": "Muldra", "GrandpaScript": "Grandpa", "NosAI": "NOS",
          "Joystick": "Stick", "DropButton": "DropButtons", "HandItems": "HandItems",
          "JoystickScript": "Stick", "CSC": "CSC", "PlayerAcript": "Player",
          "Handler": "Handle", "ShootButtons": "ShootButtons", "Handhold": "HandRig"}}]}
    ]})";
    // Replaces the first `"<unset>": "value"` pair with a null one. The opening text up to the
    // value is the name's length plus 5 characters, so the search for the closing quote starts
    // inside the value. For Handler that is 12 characters, and `"Handler": "Handle"` becomes
    // `"Handler": null`.
    if (const size_t at = text.find("\"" + unset + "\": \""); !unset.empty() && at != std::string::npos)
        text.replace(at, text.find('"', at + unset.size() + 5) + 1 - at, "\"" + unset + "\": null");
    return text;
}

struct HideFixture : test::GameFixture {
    Scene* s;
    // The base class is constructed before `s`, so load() can already be used in the initializer.
    // The frame then runs start-up code before a test touches the scene.
    explicit HideFixture(const std::string& json = hideScene()) : s(load(json)) { frames(1); }

    // The path must exist, since the result is dereferenced. Inactive objects have to be found
    // too: tests read components of the player after Hide has switched it off.
    SceneObject& at(const char* path) const { return *s->findPath(path); }
    bool active(const char* path) const { return at(path).activeSelf(); }
    HidePlayer& bed() const { return *at("Bed").get<HidePlayer>(); }
    CharacterControl& player() const { return *at("Player").get<CharacterControl>(); }
    bool joystickIdle() const { return at("Stick").get<JoyStick>()->Idle; }
    Vec2 handle() const { return at("Handle").get<UiRect>()->anchoredPosition; }
    bool handRigEnabled() const { return at("HandRig").get<handObjectMoves>()->enabled(); }
    // Listed in the order in which Hide sets the checks, which lets a partly finished Hide be read
    // from left to right.
    std::vector<bool> hidingChecks() const {
        return {at("Muldra").get<Muldra>()->HidingCheck, at("Grandpa").get<Grandpa>()->HidingCheck,
                at("NOS").get<NOS>()->HidingCheck};
    }
    // Moves the player capsule by `delta` and lets physics report the overlaps.
    void walk(Vec3 delta) {
        at("Player").get<CharacterCapsule>()->move(delta);
        // Moving the capsule does not by itself trigger the volume; frames have to pass before
        // physics reports entering or leaving.
        frames(2);
    }
};

const std::vector<bool> kAllSet{true, true, true};
const std::vector<bool> kAllClear{false, false, false};

TEST(HidePlayer, HideButtonFollowsThePlayerInAndOutOfTheVolume) {
    for (const std::string tag : {"Player", "Untagged"}) {
        HideFixture f(hideScene(tag));
        // The player starts at z -5 and the volume spans z -1 to 1, so the first walk ends in its
        // centre and the second at z 5, beyond it.
        f.walk(Vec3(0, 0, 5));
        EXPECT_EQ(f.active("HideButton"), tag == "Player") << tag;
        f.walk(Vec3(0, 0, 5));
        EXPECT_FALSE(f.active("HideButton")) << tag;
    }
}

TEST(HidePlayer, HideSwapsToTheHidingViewAndTakesTheControlsAway) {
    HideFixture f;
    f.walk(Vec3(0, 0, 5));
    f.bed().invoke("Hide");
    EXPECT_TRUE(f.bed().hiding);
    EXPECT_EQ(f.hidingChecks(), kAllSet);
    EXPECT_TRUE(f.joystickIdle());
    EXPECT_FALSE(f.player().canMove);
    EXPECT_EQ(f.handle(), Vec2(0, 0));
    EXPECT_FALSE(f.handRigEnabled());
    EXPECT_TRUE(f.active("HidingView"));
    EXPECT_TRUE(f.active("StopHideButton"));
    for (const char* hidden :
         {"CSC", "Stick", "HandItems", "DropButtons", "HideButton", "Player", "ShootButtons"})
        EXPECT_FALSE(f.active(hidden)) << hidden;
}

TEST(HidePlayer, UnHideRestoresEverythingButTheShootButtons) {
    HideFixture f;
    // Hide works without the player standing in the volume, so the walk can be left out here.
    f.bed().invoke("Hide");
    f.frames(3);
    // Hide has already centred the handle, so it is moved away again to make the recentring by
    // UnHide visible.
    f.at("Handle").get<UiRect>()->anchoredPosition = Vec2(3, 3);
    f.bed().invoke("UnHide");
    EXPECT_FALSE(f.bed().hiding);
    EXPECT_EQ(f.hidingChecks(), kAllClear);
    EXPECT_TRUE(f.joystickIdle());
    EXPECT_TRUE(f.player().canMove);
    EXPECT_EQ(f.handle(), Vec2(0, 0));
    EXPECT_TRUE(f.handRigEnabled());
    for (const char* shown : {"CSC", "Stick", "HandItems", "DropButtons", "Player"})
        EXPECT_TRUE(f.active(shown)) << shown;
    // Hide switched the shoot buttons off and UnHide leaves them off, unlike the other controls.
    for (const char* hidden : {"HidingView", "StopHideButton", "HideButton", "ShootButtons"})
        EXPECT_FALSE(f.active(hidden)) << hidden;
}

// The walking rig comes back inside the volume: that is a new entry, so the place is offered
// again from the next physics step on.
TEST(HidePlayer, StopHidingUnderTheBedOffersTheBedAgain) {
    HideFixture f;
    f.walk(Vec3(0, 0, 5));
    f.bed().invoke("Hide");
    f.frames(3);
    EXPECT_FALSE(f.active("HideButton"));
    f.bed().invoke("UnHide");
    // UnHide does not show the button itself; it appears only once physics has reported the new
    // entry.
    EXPECT_FALSE(f.active("HideButton"));
    f.frames(2);
    EXPECT_TRUE(f.active("HideButton"));
}

// The opening camera and the enemies call UnHide on places the player is not hiding in.
TEST(HidePlayer, UnHideWhereThePlayerIsNotHidingReassertsTheWalkingState) {
    HideFixture f;
    // Builds a hidden-looking state by hand while the bed's own `hiding` flag stays false. UnHide
    // must still reset everything, so it cannot return early when that flag is clear.
    f.at("Muldra").get<Muldra>()->HidingCheck = true;
    f.at("Grandpa").get<Grandpa>()->HidingCheck = true;
    f.at("NOS").get<NOS>()->HidingCheck = true;
    f.at("HidingView").setActive(true);
    f.at("Player").setActive(false);
    f.bed().invoke("UnHide");
    EXPECT_EQ(f.hidingChecks(), kAllClear);
    EXPECT_TRUE(f.active("Player"));
    EXPECT_FALSE(f.active("HidingView"));
    EXPECT_FALSE(f.bed().hiding);
}

// A missing reference ends the operation where it is used: later steps do not run.
TEST(HidePlayer, AMissingReferenceEndsHideAtThatStep) {
    HideFixture f(hideScene("Player", "GrandpaScript"));
    f.bed().invoke("Hide");
    // Muldra's check is set before the null reference is reached and NOS's would follow it. The
    // `hiding` flag is also still clear below, so Hide raises it only after the enemies have been
    // told.
    EXPECT_EQ(f.hidingChecks(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(f.active("CSC"));
    EXPECT_TRUE(f.active("Player"));
    EXPECT_FALSE(f.bed().hiding);
    EXPECT_EQ(f.logged("reference 'GrandpaScript' is not set (in Hide)"), 1);
    // The second call fails at the same reference, but the message is not logged again, so the
    // count stays at 1.
    f.bed().invoke("Hide");
    EXPECT_EQ(f.logged("reference 'GrandpaScript' is not set (in Hide)"), 1) << "logged once";
}

TEST(HidePlayer, AMissingReferenceEndsUnHideAtThatStep) {
    HideFixture f(hideScene("Player", "Handler"));
    f.bed().invoke("Hide");
    EXPECT_TRUE(f.bed().hiding) << "Hide ran up to recentring the handle";
    // The shoot buttons and the hand rig are switched after the handle is recentred, so both are
    // still untouched.
    EXPECT_TRUE(f.active("ShootButtons"));
    EXPECT_TRUE(f.handRigEnabled());
    f.bed().invoke("UnHide");
    EXPECT_EQ(f.hidingChecks(), kAllClear);
    // UnHide also stops at the handle, after clearing the enemies' checks. Movement, the controls
    // and the `hiding` flag are restored later, so they keep the values Hide gave them and the
    // player still counts as hiding.
    EXPECT_FALSE(f.player().canMove);
    EXPECT_FALSE(f.active("CSC"));
    EXPECT_TRUE(f.bed().hiding);
    EXPECT_TRUE(f.active("StopHideButton"));
}

} // namespace
} // namespace nl
