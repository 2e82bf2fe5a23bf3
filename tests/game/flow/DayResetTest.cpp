/*
 * Runs the house reset on a scene of doors, drawers and three enemies, and checks it in two
 * halves. What ResetAll changes itself is read straight after the call, with no frame in between.
 * The rest comes about two seconds later: door obstacles go off, the stored enemy selection is
 * applied and ResetAI starts on the enemies that are on. Frames have a fixed length, so the tests
 * can stop just before or just after that moment.
 */
#include "game/flow/DayReset.h"
#include "game/items/Door.h"
#include "game/items/DoorInteraction.h"
#include "game/items/Drawers.h"
#include "game/items/DrawersInteraction.h"
#include "game/items/Interact.h"
#include "game/menus/SettingsKeys.h"
#include "platform/audio/SoundSource.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavObstacle.h"
#include "game/enemies/Grandpa.h"
#include "game/enemies/Muldra.h"
#include "game/enemies/NOS.h"
#include "tests/game/items/FurnitureScene.h"
#include "tests/support/GameFixture.h"

#include <vector>

namespace nl::test {
namespace {

// A fixed step of 0.02 s, so spans of time turn into exact frame counts.
constexpr float kFrame = 1.f / 50.f;

// The enemies' own behaviours are off, as they are during the day transition; their sequences run.
const std::string kResetScene = R"({"include": ["house-reset.json"], "objects": [
  {"name": "Floor", "position": [0, -0.1, 0], "components": [
    {"type": "BoxCollider", "fields": {"size": [20, 0.2, 20], "navigation": "walkable"}}]},
  {"name": "Enemies", "children": [
    {"name": "Muldra", "position": [-2, 0, -4], "components": [
      {"type": "Muldra", "enabled": false, "fields": {"ai": ".", "MomSkin": "."}}, {"type": "NavAgent"}, {"type": "MomSkin"}]},
    {"name": "Grandpa", "position": [0, 0, -4], "components": [
      {"type": "Grandpa", "enabled": false, "fields": {"ai": ".", "MomSkin": "."}}, {"type": "NavAgent"}, {"type": "MomSkin"}]},
    {"name": "NOS", "position": [2, 0, -4], "components": [
      {"type": "NOS", "enabled": false, "fields": {"ai": ".", "MomSkin": "."}}, {"type": "NavAgent"}, {"type": "MomSkin"}]}]}
]})";

// Google Test builds a new fixture for each test, so doors, settings and enemy flags changed by
// one test don't reach the next.
class DayResetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The path gives the scene text a place in tests/data, from which its relative include is
        // resolved.
        scene = g.load(kResetScene, NL_SOURCE_DIR "/tests/data/reset.json");
        // A fatal failure here also keeps the test body from running, so the pointers below aren't
        // used while null.
        ASSERT_NE(scene, nullptr);
        reset = scene->findPath("HouseReset")->get<DayReset>();
        doors = scene->findPath("Probes")->get<DoorInteraction>();
        drawers = scene->findPath("Probes")->get<DrawersInteraction>();
        g.frames(5, kFrame);
    }
    // Doors are numbered from 1 in the tests but stored from 0: door(4) is doors[3].
    Door& door(int n) const { return *doors->doors[n - 1]; }
    bool obstacleOn(int n) const { return door(n).object().get<NavObstacle>()->enabled(); }
    // The angle of the hinge's whole rotation, without its direction: near 0 means shut, whichever
    // way the leaf swings.
    float hingeYaw(int n) const {
        return glm::degrees(glm::angle(door(n).object().findChild("Hinge")->localRotation()));
    }
    std::vector<ChasingEnemy*> enemies() const {
        return {reset->MuldraAI.get(), reset->GranDPAAI.get(), reset->nosAI.get()};
    }
    // The added half rounds to the nearest frame. 1.9 s gives 95 frames even if the division lands
    // slightly under 95, where a plain cast would drop one.
    void runFor(float seconds) { g.frames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

    GameFixture g;
    Scene* scene = nullptr;
    DayReset* reset = nullptr;
    DoorInteraction* doors = nullptr;
    DrawersInteraction* drawers = nullptr;
};

TEST_F(DayResetTest, ResetAllClosesEverythingNowAndResetAnimFollowsTwoSecondsLater) {
    // With 0 stored, the second half would switch the NOS object off, and its ResetAI could not be
    // checked below.
    keys::Nos.write(g.engine.settings(), 1);
    // The first eight drawers slide on a Box, so their closed positions are noted before anything
    // moves and compared at the end.
    std::vector<float> shut;
    for (int i = 0; i < 8; ++i)
        shut.push_back(scene->findPath("Drawers/" + drawerName(i) + "/Box")->localPosition().z);
    // Four doors open and the others shut, so the reset meets both states.
    for (int n : {1, 3, 7, 11})
        doors->toggle(n);
    for (int i : {1, 5, 8, 10})
        drawers->toggle(i);
    // Long enough for the leaves to finish swinging, so the reset starts from doors that are
    // really open.
    runFor(1.5f);
    // Agents off and HidingCheck on are the opposite of what the reset should leave, so the checks
    // below can't pass on untouched values.
    for (NavAgent* agent : {reset->GAI.get(), reset->GpaAI.get(), reset->NOSAI.get()})
        agent->setEnabled(false);
    for (ChasingEnemy* e : enemies())
        e->HidingCheck = true;

    reset->ResetAll();
    for (int n = 1; n <= 11; ++n)
        EXPECT_FALSE(door(n).doorOpen) << n;
    for (int i = 0; i < DrawersInteraction::kDrawerCount; ++i)
        EXPECT_FALSE(drawers->drawers[i]->DrawerOpen) << i;
    for (NavAgent* agent : {reset->GAI.get(), reset->GpaAI.get(), reset->NOSAI.get()})
        EXPECT_TRUE(agent->enabled());
    for (ChasingEnemy* e : enemies())
        EXPECT_FALSE(e->HidingCheck);
    // Without the old key door 4 says it is locked.
    EXPECT_TRUE(scene->findPath("FurnitureUI/DoorIsLockedText")->activeSelf());
    EXPECT_TRUE(scene->findPath("LockedSound")->get<SoundSource>()->isPlaying());
    // The toggle opened the doors that were shut: their obstacles stand until the second half.
    EXPECT_TRUE(obstacleOn(2));
    // Closing the house makes no sound of its own.
    for (int n = 1; n <= 11; ++n)
        for (const char* sound : {"OpenSound", "CloseSound"})
            EXPECT_FALSE(door(n).object().findChild(sound)->get<SoundSource>()->isPlaying()) << n << sound;

    // ResetAI marks each enemy searching at once and has it walk again two seconds later.
    runFor(1.9f);
    // At 1.9 s the second half hasn't begun. HidingCheck was already cleared by the call, so it is
    // set again here to show that the second half clears it once more.
    for (ChasingEnemy* e : enemies()) {
        EXPECT_FALSE(e->searching);
        e->HidingCheck = true;
    }
    // Ten more frames bring the total to 2.1 s, just past the start of ResetAI.
    runFor(0.2f);
    for (ChasingEnemy* e : enemies()) {
        EXPECT_TRUE(e->searching);
        EXPECT_FALSE(e->walking);
        EXPECT_FLOAT_EQ(e->ai->speed, 1);
    }
    for (ChasingEnemy* e : enemies())
        EXPECT_FALSE(e->HidingCheck);
    for (int n = 1; n <= 11; ++n)
        EXPECT_FALSE(obstacleOn(n)) << n;
    // The total is now 4.1 s: ResetAI began at about 2 s and needs two more before the enemies
    // walk.
    runFor(2);
    for (ChasingEnemy* e : enemies())
        EXPECT_TRUE(e->walking) << e->object().name();
    for (int n = 1; n <= 11; ++n)
        EXPECT_NEAR(hingeYaw(n), 0, 1) << n;
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(scene->findPath("Drawers/" + drawerName(i) + "/Box")->localPosition().z, shut[i], 1e-3f) << i;
}

// The key lets the toggle get past the lock, so the lock object goes away, yet the door must still
// end up closed within the same call.
TEST_F(DayResetTest, WithTheOldKeyDoorFourIsToggledAndClosedLikeTheOthers) {
    scene->findPath("Inventory")->get<Interact>()->HasOldKey = true;
    reset->ResetAll();
    EXPECT_FALSE(scene->findPath("FurnitureUI/DoorIsLockedText")->activeSelf());
    EXPECT_FALSE(scene->findPath("Doors/Door4Lock")->activeSelf());
    EXPECT_FALSE(door(4).doorOpen);
    // Three seconds cover both the swing back and the second half, which switches the obstacle
    // off.
    runFor(3);
    EXPECT_NEAR(hingeYaw(4), 0, 1);
    EXPECT_FALSE(obstacleOn(4));
}

TEST_F(DayResetTest, TheSecondHalfFollowsTheStoredSelectionAndSkipsEnemiesThatAreOff) {
    // The stored selection, then the state the NOS object is given before the second half, then
    // the state expected after it.
    struct Case {
        int nos;
        bool nosOnBefore, nosOnAfter;
    };
    ChasingEnemy& muldra = *reset->MuldraAI;
    ChasingEnemy& grandpa = *reset->GranDPAAI;
    // Stored 0 switches an active object off, stored 1 switches an inactive one on, and stored 1
    // leaves an active one as it is.
    for (Case c : {Case{0, true, false}, Case{1, false, true}, Case{1, true, true}}) {
        SCOPED_TRACE(c.nos);
        keys::Nos.write(g.engine.settings(), c.nos);
        // Muldra is left searching by the case before, so both flags are cleared to make the
        // result belong to this case.
        muldra.searching = grandpa.searching = false;
        grandpa.object().setActive(false);
        reset->ResetAll();
        // Set after the call, so that whatever the first half does to the object can't decide the
        // outcome.
        reset->NOS->setActive(c.nosOnBefore);
        runFor(2.1f);
        EXPECT_EQ(reset->NOS->activeSelf(), c.nosOnAfter);
        EXPECT_TRUE(muldra.searching);
        EXPECT_FALSE(grandpa.searching) << "an enemy switched off runs no ResetAI";
        // Both objects go back on, so that the next case starts with all the enemies active.
        grandpa.object().setActive(true);
        reset->NOS->setActive(true);
    }
}

} // namespace
} // namespace nl::test
