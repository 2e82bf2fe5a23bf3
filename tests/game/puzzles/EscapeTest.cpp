/*
 * Checks the escape by car, from its four conditions to the ending, and the garage door that is
 * one of them. The puzzles are solved by invoking button operations, and the results are read from
 * animator states, flags and visible objects. The lowered car, the dropped blocker and the open
 * garage stay done once solved, while the secret key must be in the hand at the moment of the
 * press.
 */
#include "tests/game/puzzles/PuzzleFixture.h"

#include "platform/physics/Colliders.h"

namespace nl::test {
namespace {

using EscapeTest = PuzzleRoom;

// All four conditions of the escape met, one of them left out by `missing` (null: none).
void meetConditions(PuzzleRoom& room, const char* missing) {
    // Compares the text, not the pointers; the null test comes first because a std::string cannot
    // be built from null.
    const auto skip = [&](const char* what) { return missing && std::string(missing) == what; };
    if (!skip("car lowered")) {
        room.carry(&Interact::HasChainCutter);
        room.press("Puzzles", "Rope");
    }
    if (!skip("blocker dropped")) {
        room.carry(&Interact::HasPadlock);
        room.press("Puzzles", "Padlock");
    }
    // The battery has to go in before the lever is pulled, or the door stays shut.
    if (!skip("garage open")) {
        room.carry(&Interact::HasBattery);
        room.press("Garage", "PlaceBattery");
        room.press("Garage", "OpenGarage");
    }
    // This must come last: carry() empties the hand first, so any later tool would take the key
    // away.
    room.carry(skip("secret key") ? nullptr : &Interact::HasSecretKey);
}

TEST_F(EscapeTest, EachMissingConditionGivesTheHintAndChangesNothingElse) {
    for (const char* missing : {"car lowered", "blocker dropped", "garage open", "secret key"}) {
        SCOPED_TRACE(missing);
        // A fresh room for each condition, so that neither solved puzzles nor a hint still showing
        // reach the next round.
        reload(puzzleScene());
        meetConditions(*this, missing);
        press("CarSeat", "EscapeCar");
        EXPECT_TRUE(shown("CantEscapeyet"));
        EXPECT_TRUE(locks().textTimerOnOff);
        // With the frame run by press() this is 101 frames, or 2.02 s, so the hint is still up; 60
        // more make 3.22 s.
        g.frames(100);
        EXPECT_EQ(state("Car"), "Parked");
        EXPECT_TRUE(shown("Enemies/Muldra"));
        EXPECT_TRUE(shown("SettingsButton"));
        EXPECT_TRUE(object("Player")->get<CharacterCapsule>()->detectCollisions);
        g.frames(60);
        EXPECT_FALSE(shown("CantEscapeyet")) << "the hint goes after three seconds";
    }
}

TEST_F(EscapeTest, WithAllFourTheCarLeavesWithoutTheEnemiesAndTheEndingFollows) {
    meetConditions(*this, nullptr);
    press("CarSeat", "EscapeCar");
    EXPECT_FALSE(shown("CantEscapeyet"));
    EXPECT_EQ(state("Car"), "CarEscape");
    EXPECT_TRUE(object("Car")->get<Animator>()->getBool("Escape"));
    for (const char* gone : {"Enemies/Muldra", "Enemies/Grandpa", "Enemies/Nos", "Enemies/Wispeth",
                             "SettingsButton", "StartButton", "CarExitButton"})
        EXPECT_FALSE(shown(gone)) << gone;
    EXPECT_FALSE(object("Player")->get<CharacterCapsule>()->detectCollisions);
    EXPECT_FALSE(object("CarPlatform")->get<Animator>()->enabled());

    // The car's clip lasts 2 s, and the limit of 200 frames is 4 s. A car that never reaches the
    // road's end therefore fails the checks below instead of looping for ever.
    int frames = 0;
    while (shown("Car") && frames++ < 200)
        g.frames(1);
    for (const char* off : {"Car", "Player", "Enemies", "Canvas", "CarPlayer"})
        EXPECT_FALSE(shown(off)) << off;
    for (const char* on : {"EndingEnemies", "EndingCam", "EndingCanvas", "Bullet"})
        EXPECT_TRUE(shown(on)) << on;
    g.frames(370); // 7.4 s
    EXPECT_FALSE(shown("EndingCanvas/TheEnd"));
    g.frames(10);
    EXPECT_TRUE(shown("EndingCanvas/TheEnd"));
}

TEST_F(EscapeTest, DroppingTheKeyBeforeThePressMakesTheEscapeFail) {
    meetConditions(*this, nullptr);
    // The other three conditions still hold, so this shows that the key is looked for in the hand
    // at the press and not remembered.
    carry(nullptr);
    press("CarSeat", "EscapeCar");
    EXPECT_TRUE(shown("CantEscapeyet"));
    EXPECT_TRUE(shown("Enemies/Muldra"));
}

TEST_F(EscapeTest, OnlyTheCarStartsTheEnding) {
    object("Player")->setPosition(object("RoadEnd")->position());
    object("Enemies/Muldra")->setPosition(object("RoadEnd")->position());
    // Muldra is a bare object in this scene and needs a collider before the trigger at the road's
    // end could notice it.
    object("Enemies/Muldra")->add<SphereCollider>();
    g.frames(10);
    EXPECT_FALSE(shown("EndingCanvas"));
    EXPECT_TRUE(shown("Player"));
}

TEST_F(EscapeTest, ALeverPullWithoutTheBatteryPlaysTheLeverButLeavesTheDoorShut) {
    look("LeverUP");
    ASSERT_TRUE(shown("LeverUPButton"));
    // The lever, the mechanism and the sound all play without power; only the door itself and
    // GarageOpened wait for the battery.
    press("Garage", "OpenGarage");
    EXPECT_EQ(state("GarageLever"), "LeverUp2");
    EXPECT_EQ(state("GarageMechanism"), "OpenGarageDoor");
    EXPECT_EQ(state("GarageDoor"), "Shut");
    EXPECT_TRUE(object("GarageSound")->get<SoundSource>()->isPlaying());
    EXPECT_FALSE(garage().GarageOpened);
    EXPECT_FALSE(shown("LeverUPButton"));

    carry(&Interact::HasBattery);
    look("BatteryHolder");
    press("Garage", "PlaceBattery");
    EXPECT_TRUE(shown("PlacedBattery"));
    EXPECT_FALSE(hand().HasBattery);
    look("BatteryHolder");
    EXPECT_FALSE(shown("BatteryButton")) << "a placed battery is not offered again";

    look("LeverUP");
    EXPECT_FALSE(shown("LeverUPButton")) << "the lever rests for six seconds";
    // Five frames have passed since the pull; these 300 and the one in look() make 306, or 6.12 s,
    // just over the rest.
    g.frames(300);
    look("LeverUP");
    EXPECT_TRUE(shown("LeverUPButton"));
    press("Garage", "OpenGarage");
    EXPECT_EQ(state("GarageDoor"), "Garagedoor");
    EXPECT_TRUE(garage().GarageOpened);
}

TEST_F(EscapeTest, TheHolderWithoutABatteryGivesItsHint) {
    press("Garage", "PlaceBattery");
    EXPECT_TRUE(shown("NeedBatteryText"));
    EXPECT_TRUE(locks().textTimerOnOff);
    EXPECT_FALSE(shown("PlacedBattery"));
}

} // namespace
} // namespace nl::test
