// The house's hunters as a player meets them: a chaser walks its round, sees the player down a
// corridor and gives the chase up once they are gone; a catch shows its jumpscare and the carried
// thing falls; under a bed Muldra ends the day while NOS drags the player out; the noises draw the
// two that listen; a knocked-out chaser comes back at its spawn point after its level's time;
// the ghost comes while unseen and drains while watched. No exact place or time of the enemies'
// rounds is asserted: those are tuned.
#include "game/enemies/Grandpa.h"
#include "game/enemies/NOS.h"
#include "game/enemies/WispethAI.h"
#include "game/player/HidePlayer.h"
#include "platform/audio/SoundSource.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/PhysicsBody.h"
#include "tests/support/HouseRun.h"

#include <functional>
#include <gtest/gtest.h>

namespace nl {
namespace {

using test::HouseRun;

// Puts the chaser at `path` near `to`, already after the player (as if it had just seen them).
void setOnThePlayer(HouseRun& house, std::string_view path, Vec3 to) {
    house.get<NavAgent>(path).warp(to);
    if (path == "Enemies/NOS")
        house.get<NOS>(path).chasing = true;
    else
        house.get<Muldra>(path).chasing = true;
}

void hideUnderBedOne(HouseRun& house) {
    const Vec3 bed = house.at("Hiding/Bed1Hide").position();
    house.at("Player").setPosition({bed.x, 0.05f, bed.z - 0.9f});
    house.frames(3, HouseRun::kFrame);
    house.click("Canvas/HideButtonBed1");
    ASSERT_TRUE(house.get<HidePlayer>("Hiding/Bed1Hide").hiding);
}

TEST(EnemiesPurpose, AChaserWalksItsRoundChasesThePlayerItSeesAndGivesUpWhenTheyHideFarAway) {
    HouseRun house({1, 1, 0, 0}); // Muldra alone
    house.wake();
    Muldra& muldra = house.get<Muldra>("Enemies/Muldra");
    const Vec3 start = muldra.object().position();
    house.run(4);
    EXPECT_TRUE(muldra.walking);
    EXPECT_GT(glm::distance(muldra.object().position(), start), 2.f) << "on her round";
    EXPECT_FALSE(muldra.chasing);

    // Down the corridor from its east end, in plain sight.
    house.get<NavAgent>("Enemies/Muldra").warp({28, 0, 18.25f});
    house.controller().setEnabled(false);
    house.at("Player").setPosition({19, 0.05f, 18.25f});
    house.frames(3, HouseRun::kFrame);
    ASSERT_TRUE(muldra.chasing);
    EXPECT_GT(house.get<SoundSource>("ChaseMusic").volume(), 0.f) << "the chase music rises";

    // Gone, under the bed at the far end of the house: she gives the chase up.
    hideUnderBedOne(house);
    house.run(2);
    EXPECT_FALSE(muldra.chasing);
    house.run(6);
    EXPECT_EQ(house.days().DaysCounter, 1.f);
}

// The catch: the chaser's jumpscare camera, the carried thing on the floor, the day lost.
TEST(EnemiesPurpose, ACatchShowsTheJumpscareAndTheCarriedThingFalls) {
    HouseRun house({1, 1, 0, 0});
    house.wake();
    house.hand().pick(Interact::Lever);
    house.caughtByMuldra();
    EXPECT_EQ(house.days().DaysCounter, 2.f);
    EXPECT_TRUE(house.shown("Enemies/Muldra/JumpscareCam"));
    EXPECT_FALSE(house.hand().HasLever);
    EXPECT_NE(house.current().find("LeverObj(Clone)"), nullptr);
}

// Found under a bed: Muldra's scare ends the day, NOS drags the player out into the room.
TEST(EnemiesPurpose, UnderABedMuldraEndsTheDayAndNosDragsThePlayerOut) {
    const struct {
        const char* enemy;
        test::Choices choices;
        bool dayLost;
    } rows[] = {
        {"Enemies/Muldra", {1, 1, 0, 0}, true},
        // Within reach once out, the player is then caught the ordinary way: no day count here.
        {"Enemies/NOS", {1, 2, 1, 0}, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.enemy);
        HouseRun house(r.choices);
        house.wake();
        hideUnderBedOne(house);
        setOnThePlayer(house, r.enemy, house.at("Player").position() + Vec3(1.5f, 0, 0));
        house.run(3.1f);
        EXPECT_EQ(house.get<HidePlayer>("Hiding/Bed1Hide").hiding, r.dayLost) << "dragged out";
        EXPECT_EQ(house.shown("Player"), !r.dayLost);
        if (r.dayLost) {
            EXPECT_EQ(house.days().DaysCounter, 2.f);
        }
    }
}

// The creaking board, the falling vase and the piano each draw Muldra and NOS, never Grandpa.
TEST(EnemiesPurpose, EachNoiseDrawsMuldraAndNosToItsPlace) {
    const struct {
        const char* noise;
        const char* source;
        std::function<void(HouseRun&)> make;
    } rows[] = {
        {"a creaking board", "Puzzles/CreakFloors/CreackFloor1",
         [](HouseRun& h) {
             h.at("Player").setPosition(h.at("Puzzles/CreakFloors/CreackFloor1").position() + Vec3(0, 0.05f, 0));
             h.frames(3, HouseRun::kFrame);
         }},
        {"the falling vase", "Puzzles/FallingVase/Vase",
         [](HouseRun& h) {
             h.get<PhysicsBody>("Puzzles/FallingVase/Vase").addImpulse({0, 0.5f, -2}); // bumped off its shelf
             h.run(1.5f);
         }},
        {"the piano", "Puzzles/Piano",
         [](HouseRun& h) {
             h.lookAt("Puzzles/Piano/PianoDoor", {0, 1});
             h.press("PuzzleCanvas/PainodoorButton");
             h.lookAt("Puzzles/Piano/Keys", {0, 1});
             h.press("PuzzleCanvas/PianoButton");
             h.frames(1, HouseRun::kFrame);
         }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.noise);
        HouseRun house({1, 0, 1, 0}); // Normal: the first pair of boards creaks
        house.wake();
        // The three behind the garage door, where none of them sees the player.
        for (const char* enemy : {"Enemies/Muldra", "Enemies/Grandpa", "Enemies/NOS"})
            house.get<NavAgent>(enemy).warp({35, 0, 16});
        house.controller().setEnabled(false);
        r.make(house);
        EXPECT_TRUE(house.get<Muldra>("Enemies/Muldra").goitem);
        EXPECT_TRUE(house.get<NOS>("Enemies/NOS").goitem);
        EXPECT_FALSE(house.get<Grandpa>("Enemies/Grandpa").chasing) << "he is never lured";
        EXPECT_LT(glm::distance(house.at("Items/LurePoint").position(), house.at(r.source).position()), 1.5f);
    }
}

// Knocked out by an explosion, Muldra lies still as a limp body and comes back walking at her
// spawn point once the level's knock-out time is over (15 seconds at Nightmare).
TEST(EnemiesPurpose, AKnockedOutChaserComesBackAtItsSpawnPointAfterItsLevelsTime) {
    HouseRun house({5, 1, 0, 0});
    house.wake();
    house.at("Player").setPosition({6, 0.05f, 26}); // out of her way in bedroom 1
    house.controller().setEnabled(false);
    SceneObject& muldra = house.at("Enemies/Muldra");
    house.current().spawn(*house.current().findTemplate("CosmicExplosion"), muldra.position() + Vec3(0, 1, 0),
                          Quat(1, 0, 0, 0));
    house.frames(2, HouseRun::kFrame);
    ASSERT_FALSE(muldra.activeSelf());
    EXPECT_NE(house.current().find("ragdollmuldra(Clone)"), nullptr);
    float out = 0;
    for (; out < 20 && !muldra.activeSelf(); out += HouseRun::kFrame)
        house.frames(1, HouseRun::kFrame);
    EXPECT_NEAR(out, 15, 0.5f);
    ASSERT_TRUE(muldra.activeSelf());
    EXPECT_LT(glm::distance(muldra.position(), house.at("SpawnPoints/MuldraSpawn").position()), 0.5f);
    EXPECT_TRUE(house.get<Muldra>("Enemies/Muldra").walking);
    EXPECT_EQ(house.current().find("ragdollmuldra(Clone)"), nullptr);
}

// The ghost comes on while unseen; watched, it stands and drains the player's health with the
// static over the screen; looked away from, it goes back to its reset point and health recovers;
// watched to the end, it costs the day.
TEST(EnemiesPurpose, TheGhostComesWhileUnseenDrainsWhileWatchedAndCostsTheDayAtTheEnd) {
    HouseRun house({4, 0, 0, 1}); // Practice: the ghost alone
    house.wake();
    SceneObject& ghost = house.at("Wispeth/Ghost");
    WispethAI& ai = house.get<WispethAI>("Wispeth/Ghost");
    ASSERT_TRUE(ghost.activeInHierarchy());
    house.controller().setEnabled(false);
    house.at("Player").setPosition({20, 0.05f, 6}); // on the south lawn, facing away from it
    house.at("Player").setEulerAngles({0, 0, 0});
    house.frames(2, HouseRun::kFrame);
    ghost.get<NavAgent>()->warp({20, 0, 1.5f});
    const float away = glm::distance(ghost.position(), house.at("Player").position());
    house.run(1.5f);
    EXPECT_LT(glm::distance(ghost.position(), house.at("Player").position()), away - 0.5f) << "it comes on";
    EXPECT_EQ(ai.playerHealth, 100.f);

    house.at("Player").setEulerAngles({0, 180, 0});
    house.at(HouseRun::kEye).setRotation(lookRotation(ghost.position() + Vec3(0, 1.2f, 0) - house.at(HouseRun::kEye).position()));
    house.run(1);
    const Vec3 watched = ghost.position();
    EXPECT_LT(ai.playerHealth, 100.f);
    EXPECT_TRUE(house.shown("Wispeth/Overlay/Static"));
    house.run(1);
    EXPECT_LT(glm::distance(ghost.position(), watched), 0.05f) << "it stands while watched";

    house.at("Player").setEulerAngles({0, 0, 0});
    house.at(HouseRun::kEye).setRotation(house.at("Player").rotation());
    const float drained = ai.playerHealth;
    house.run(1);
    EXPECT_LT(glm::distance(ghost.position(), house.at("Wispeth/ResetPoint").position()), 3.f);
    EXPECT_GT(ai.playerHealth, drained);

    // Watched until the health is gone: the day is lost.
    ghost.get<NavAgent>()->warp({20, 0, 2});
    house.at("Player").setEulerAngles({0, 180, 0});
    house.at(HouseRun::kEye).setRotation(lookRotation(ghost.position() + Vec3(0, 1.2f, 0) - house.at(HouseRun::kEye).position()));
    house.run(7);
    EXPECT_EQ(house.days().DaysCounter, 2.f);
}

} // namespace
} // namespace nl
