// The house's days as a player lives them: a catch costs a day and the player wakes again in a
// shut house, the stored choices shape the house, every morning opens the same way, the fifth
// loss ends the game, and the pause freezes it.
#include "game/flow/DayReset.h"
#include "game/items/Door.h"
#include "game/items/DoorInteraction.h"
#include "game/items/Drawers.h"
#include "game/items/DrawersInteraction.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/render/RenderWorld.h"
#include "tests/support/HouseRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace nl {
namespace {

using test::HouseRun;

float degreesApart(Quat a, Quat b) {
    return glm::degrees(2 * std::acos(std::min(1.f, std::abs(glm::dot(a, b)))));
}

TEST(FlowPurpose, ACatchCostsADayAndThePlayerWakesInBedroomOneWithTheNewDaysTitle) {
    HouseRun house;
    house.wake();
    house.caughtByMuldra();
    ASSERT_EQ(house.days().DaysCounter, 2.f);
    EXPECT_TRUE(house.days().Day2);
    house.frames(1, HouseRun::kFrame);
    EXPECT_TRUE(house.shown("EnemyOverlay/JumpscareTint")) << "the transition overlay covers the catch";
    EXPECT_FALSE(house.shown("Canvas/Joystick"));
    EXPECT_FALSE(house.shown("Canvas/SettingsButton"));

    house.run(10.5f);
    const Vec3 start = house.at("SpawnPoints/PlayerStart").position();
    EXPECT_LT(glm::distance(house.at("Player").position(), start), 0.3f);
    EXPECT_TRUE(house.shown("Opening/Overlay/Titles/Day2"));
    EXPECT_TRUE(house.shown("Opening/StartCamera")) << "the opening camera plays again";
    EXPECT_FALSE(house.shown("EnemyOverlay/JumpscareTint"));
    EXPECT_FALSE(house.controller().canMove);

    house.run(8.5f);
    EXPECT_TRUE(house.controller().canMove);
    EXPECT_TRUE(house.shown("Canvas/Joystick"));
    EXPECT_TRUE(house.shown("Player/Head/Eyes/Camera"));
    EXPECT_EQ(house.days().DaysCounter, 2.f) << "a morning costs nothing more";
}

// Half the doors, drawers and locker flaps of the house left open (door 4 with the old key in
// hand), the other half shut: when the next morning comes every one is shut, its leaf where it
// was when the house was built, its open flag cleared (one press opens it again) and no
// obstacle left keeping the enemies away.
TEST(FlowPurpose, AfterTheMorningResetEveryDoorDrawerAndFlapIsShut) {
    HouseRun house;
    house.open(scenes::House);
    std::vector<Door*> doors;
    std::vector<Quat> shut;
    for (int n = 1; n <= DoorInteraction::kDoorCount; ++n) {
        const std::string door = "Doors/Door" + std::to_string(n);
        doors.push_back(&house.get<Door>(door));
        shut.push_back(house.at(door + "/Hinge").rotation());
    }
    std::vector<Drawers*> drawers;
    for (SceneObject* o : house.at("Drawers").children())
        if (Drawers* d = o->get<Drawers>())
            drawers.push_back(d);
    ASSERT_EQ(drawers.size(), size_t(DrawersInteraction::kDrawerCount));
    house.run(9);

    house.hand().HasOldKey = true;
    auto& doorProbe = house.get<DoorInteraction>("Player");
    auto& drawerProbe = house.get<DrawersInteraction>("Player");
    // The enemies on their rounds open doors too: each is set to the state the test wants.
    for (int n = 1; n <= DoorInteraction::kDoorCount; ++n)
        if (doors[n - 1]->doorOpen != (n % 2 == 1 || n == 4))
            n == 4 ? doorProbe.Door4() : doorProbe.press(n);
    for (int i = 0; i < DrawersInteraction::kDrawerCount; i += 2)
        drawerProbe.press(i);
    house.run(2);

    house.caughtByMuldra();
    ASSERT_EQ(house.days().DaysCounter, 2.f);
    // Past the reset's second half, before the enemies walk their rounds again.
    house.run(13.2f);
    for (size_t i = 0; i < doors.size(); ++i) {
        SCOPED_TRACE(doors[i]->object().path());
        EXPECT_FALSE(doors[i]->doorOpen);
        EXPECT_LT(degreesApart(house.at(doors[i]->object().path() + "/Hinge").rotation(), shut[i]), 1.f);
        EXPECT_FALSE(doors[i]->object().get<NavObstacle>()->enabled());
    }
    for (Drawers* d : drawers) {
        EXPECT_FALSE(d->DrawerOpen) << d->object().path();
        EXPECT_EQ(d->DrawerAnim->currentState(), "Close") << d->object().path();
    }
}

// What the setup screen stored decides who hunts and how the house is set, from the first
// morning on.
TEST(FlowPurpose, TheStoredChoicesDecideWhoHuntsAndHowTheHouseIsSet) {
    const struct {
        const char* level;
        test::Choices choices;
        bool muldra, grandpa, nos, ghost, locks, fog;
        bool boards[6];
    } rows[] = {
        {"Easy, everyone", {0, 0, 1, 1}, true, true, true, true, false, false, {}},
        {"Normal, Muldra alone", {1, 1, 0, 0}, true, false, false, false, false, false, {1, 0, 0, 0, 0, 1}},
        {"Hard, Grandpa and NOS", {2, 2, 1, 0}, false, true, true, false, false, false, {1, 1, 0, 0, 1, 1}},
        {"Extreme", {3, 0, 0, 0}, true, true, false, false, true, true, {1, 1, 1, 1, 1, 1}},
        {"Practice sends every chaser away", {4, 0, 1, 1}, false, false, false, true, false, false, {1, 0, 0, 0, 0, 1}},
        {"Nightmare", {5, 1, 1, 0}, true, false, true, false, true, true, {1, 1, 1, 1, 1, 1}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.level);
        HouseRun house(r.choices);
        house.wake();
        EXPECT_EQ(house.shown("Enemies/Muldra"), r.muldra);
        EXPECT_EQ(house.shown("Enemies/Grandpa"), r.grandpa);
        EXPECT_EQ(house.shown("Enemies/NOS"), r.nos);
        EXPECT_EQ(house.shown("Wispeth/Ghost"), r.ghost);
        EXPECT_EQ(house.shown("Puzzles/ExtremeLocks/Planks"), r.locks) << "the boarded back door";
        EXPECT_EQ(house.current().system<RenderWorld>()->fogEnabled(), r.fog);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(house.shown("Puzzles/CreakFloors/CreackFloor" + std::to_string(i + 1)), r.boards[i]) << i + 1;
    }
}

TEST(FlowPurpose, TheStoredMusicPlaysAndAFoundCollectibleStaysFound) {
    for (int stored : {0, 1}) {
        SCOPED_TRACE(stored);
        HouseRun house;
        keys::Music.write(house.engine.settings(), stored);
        keys::KX.write(house.engine.settings(), stored);
        house.open(scenes::House);
        EXPECT_EQ(house.get<SoundSource>("HouseMusic").isPlaying(), stored == 1);
        EXPECT_EQ(house.shown("Items/Doll"), stored == 0);
    }
}

// The first morning: black with the day's title, the opening camera's move with no control,
// then the view and the controls back and the enemies on their way.
TEST(FlowPurpose, TheFirstMorningOpensBlackWithItsTitleThenHandsOverToThePlayer) {
    HouseRun house;
    house.open(scenes::House);
    EXPECT_TRUE(house.shown("Opening/Overlay/BlackScreen"));
    EXPECT_TRUE(house.shown("Opening/Overlay/Titles/Day1"));
    for (const char* control : {"Canvas/Joystick", "Canvas/SettingsButton", "Canvas/Crosshair",
                                "Canvas/CrouchStandController", "Player/Head/Eyes/Camera"})
        EXPECT_FALSE(house.shown(control)) << control;
    EXPECT_FALSE(house.controller().canMove);

    house.run(5);
    EXPECT_TRUE(house.shown("Opening/StartCamera"));
    EXPECT_FALSE(house.controller().canMove);

    house.run(4);
    EXPECT_TRUE(house.controller().canMove);
    for (const char* control : {"Canvas/Joystick", "Canvas/SettingsButton", "Canvas/Crosshair",
                                "Canvas/CrouchStandController", "Player/Head/Eyes/Camera"})
        EXPECT_TRUE(house.shown(control)) << control;
    EXPECT_FALSE(house.shown("Opening/StartCamera"));
    EXPECT_FALSE(house.shown("Opening/Overlay/BlackScreen"));
    EXPECT_TRUE(house.get<Muldra>("Enemies/Muldra").walking) << "the enemies are on their way";
}

// Losing the fifth day brings no sixth morning: the posed enemies and the game-over camera, and
// 13 seconds later one of them jumps at it.
TEST(FlowPurpose, TheFifthLostDayEndsOnTheGameOverSetInsteadOfAMorning) {
    HouseRun house;
    house.wake();
    house.days().DaysCounter = 5;
    house.caughtByMuldra();
    ASSERT_EQ(house.days().DaysCounter, 6.f);
    house.run(10.5f);
    EXPECT_TRUE(house.days().GameOver);
    EXPECT_TRUE(house.shown("GameOver/GameOverCam"));
    EXPECT_TRUE(house.shown("GameOver/GameOverEnemies"));
    EXPECT_FALSE(house.shown("Enemies"));
    EXPECT_FALSE(house.shown("Canvas")) << "no controls on the game-over screen";
    for (int day = 2; day <= 5; ++day)
        EXPECT_FALSE(house.shown("Opening/Overlay/Titles/Day" + std::to_string(day)));
    EXPECT_FALSE(house.get<Animator>("GameOver/GameOverEnemies/Muldra").getBool("Jumpscare"));
    house.run(13);
    EXPECT_TRUE(house.get<Animator>("GameOver/GameOverEnemies/Muldra").getBool("Jumpscare"));
    EXPECT_FALSE(house.controller().canMove);
    EXPECT_EQ(house.days().DaysCounter, 6.f);
}

// The pause button stops the house: the enemies stand, the pause menu shows; resume goes on.
TEST(FlowPurpose, ThePauseButtonFreezesTheHouseUntilResume) {
    HouseRun house;
    house.wake();
    house.run(1);
    SceneObject& muldra = house.at("Enemies/Muldra");
    house.click("Canvas/SettingsButton");
    ASSERT_TRUE(house.shown("Canvas/PauseMenu"));
    EXPECT_FALSE(house.shown("Canvas/Joystick"));
    const Vec3 paused = muldra.position();
    house.run(2);
    EXPECT_EQ(muldra.position(), paused);
    house.click("Canvas/PauseMenu/ResumeButton");
    EXPECT_FALSE(house.shown("Canvas/PauseMenu"));
    EXPECT_TRUE(house.shown("Canvas/Joystick"));
    house.run(2);
    EXPECT_GT(glm::distance(muldra.position(), paused), 0.5f);
}

// Mounting the lever in the jail plays the cell's cutscene with a skip button that ends it.
TEST(FlowPurpose, MountingTheLeverPlaysTheJailCutsceneWhichSkipEnds) {
    HouseRun house;
    house.wake();
    house.pickUp("LeverObj", "LeverButton");
    ASSERT_TRUE(house.hand().HasLever);
    house.lookAt("Puzzles/Jail/LeverPlace", {0, 1.2f});
    house.press("PuzzleCanvas/LeverButton");
    house.run(1.5f);
    EXPECT_TRUE(house.shown("Puzzles/JailCutscene/Camera"));
    EXPECT_FALSE(house.shown("Player"));
    ASSERT_TRUE(house.shown("PuzzleCanvas/SkipButton"));
    house.click("PuzzleCanvas/SkipButton");
    EXPECT_FALSE(house.shown("Puzzles/JailCutscene/Camera"));
    EXPECT_FALSE(house.shown("PuzzleCanvas/SkipButton"));
    EXPECT_TRUE(house.shown("Player"));
    EXPECT_TRUE(house.shown("Canvas/SettingsButton"));
}

} // namespace
} // namespace nl
