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
#include "tests/game/flow/ResetProbes.h"
#include "tests/game/items/FurnitureScene.h"
#include "tests/support/GameFixture.h"

namespace nl::test {
namespace {

constexpr float kFrame = 1.f / 50.f;

const std::string kResetScene = R"({"include": ["house-reset.json"], "objects": [
  {"name": "Floor", "position": [0, -0.1, 0], "components": [
    {"type": "BoxCollider", "fields": {"size": [20, 0.2, 20], "navigation": "walkable"}}]},
  {"name": "Enemies", "children": [
    {"name": "Muldra", "position": [-2, 0, -4], "components": [{"type": "MuldraProbe"}, {"type": "NavAgent"}]},
    {"name": "Grandpa", "position": [0, 0, -4], "components": [{"type": "GrandpaProbe"}, {"type": "NavAgent"}]},
    {"name": "NOS", "position": [2, 0, -4], "components": [{"type": "NosProbe"}, {"type": "NavAgent"}]}]}
]})";

class DayResetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g.engine.registry().add<MuldraProbe>("MuldraProbe");
        g.engine.registry().add<GrandpaProbe>("GrandpaProbe");
        g.engine.registry().add<NosProbe>("NosProbe");
        scene = g.load(kResetScene, NL_SOURCE_DIR "/tests/data/reset.json");
        ASSERT_NE(scene, nullptr);
        reset = scene->findPath("HouseReset")->get<DayReset>();
        doors = scene->findPath("Probes")->get<DoorInteraction>();
        drawers = scene->findPath("Probes")->get<DrawersInteraction>();
        g.frames(5, kFrame);
    }
    Door& door(int n) const { return *doors->doors[n - 1]; }
    bool obstacleOn(int n) const { return door(n).object().get<NavObstacle>()->enabled(); }
    float hingeYaw(int n) const {
        return glm::degrees(glm::angle(door(n).object().findChild("Hinge")->localRotation()));
    }
    std::vector<ChasingEnemy*> enemies() const {
        return {reset->MuldraAI.get(), reset->GranDPAAI.get(), reset->nosAI.get()};
    }
    void runFor(float seconds) { g.frames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

    GameFixture g;
    Scene* scene = nullptr;
    DayReset* reset = nullptr;
    DoorInteraction* doors = nullptr;
    DrawersInteraction* drawers = nullptr;
};

TEST_F(DayResetTest, ResetAllClosesEverythingNowAndResetAnimFollowsTwoSecondsLater) {
    for (int n : {1, 3, 7, 11})
        doors->toggle(n);
    for (int i : {1, 5, 8, 10})
        drawers->toggle(i);
    runFor(1.5f);
    for (NavAgent* agent : {reset->GAI.get(), reset->GpaAI.get(), reset->NOSAI.get()})
        agent->setEnabled(false);
    for (ChasingEnemy* e : enemies())
        e->HidingCheck = true;

    const double t0 = scene->time().time;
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

    runFor(1.9f);
    EXPECT_TRUE(scene->findPath("Enemies/Muldra")->get<MuldraProbe>()->resets.empty());
    for (ChasingEnemy* e : enemies())
        e->HidingCheck = true;
    runFor(0.2f);
    const std::vector<double>* starts[] = {&scene->findPath("Enemies/Muldra")->get<MuldraProbe>()->resets,
                                           &scene->findPath("Enemies/Grandpa")->get<GrandpaProbe>()->resets,
                                           &scene->findPath("Enemies/NOS")->get<NosProbe>()->resets};
    for (const auto* s : starts) {
        ASSERT_EQ(s->size(), 1u);
        EXPECT_NEAR(s->front() - t0, 2.0, kFrame + 1e-6);
    }
    for (ChasingEnemy* e : enemies())
        EXPECT_FALSE(e->HidingCheck);
    for (int n = 1; n <= 11; ++n)
        EXPECT_FALSE(obstacleOn(n)) << n;
    runFor(1);
    for (int n = 1; n <= 11; ++n)
        EXPECT_NEAR(hingeYaw(n), 0, 1) << n;
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(scene->findPath("Drawers/" + drawerName(i) + "/Box")->localPosition().z, 0, 1e-3f) << i;
}

TEST_F(DayResetTest, WithTheOldKeyDoorFourIsToggledAndClosedLikeTheOthers) {
    scene->findPath("Inventory")->get<Interact>()->HasOldKey = true;
    reset->ResetAll();
    EXPECT_FALSE(scene->findPath("FurnitureUI/DoorIsLockedText")->activeSelf());
    EXPECT_FALSE(scene->findPath("Doors/Door4Lock")->activeSelf());
    EXPECT_FALSE(door(4).doorOpen);
    runFor(3);
    EXPECT_NEAR(hingeYaw(4), 0, 1);
    EXPECT_FALSE(obstacleOn(4));
}

TEST_F(DayResetTest, TheSecondHalfFollowsTheStoredSelectionAndSkipsEnemiesThatAreOff) {
    struct Case {
        int nos;
        bool nosOnBefore, nosOnAfter;
    };
    for (Case c : {Case{0, true, false}, Case{1, false, true}, Case{-1, true, true}}) {
        SCOPED_TRACE(c.nos);
        if (c.nos >= 0)
            keys::Nos.write(g.engine.settings(), c.nos);
        scene->findPath("Enemies/Grandpa")->setActive(false);
        reset->ResetAll();
        reset->NOS->setActive(c.nosOnBefore);
        runFor(2.1f);
        EXPECT_EQ(reset->NOS->activeSelf(), c.nosOnAfter);
        EXPECT_TRUE(scene->findPath("Enemies/Grandpa")->get<GrandpaProbe>()->resets.empty());
        scene->findPath("Enemies/Grandpa")->setActive(true);
        scene->findPath("Enemies/NOS")->setActive(true);
    }
    EXPECT_EQ(scene->findPath("Enemies/Muldra")->get<MuldraProbe>()->resets.size(), 3u);
}

} // namespace
} // namespace nl::test
