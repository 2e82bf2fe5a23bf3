/*
 * Plays the whole puzzle room in one scene without a reload, so that each puzzle is solved with
 * the results of the earlier ones in place. Looks and presses alternate with changes of the
 * carried tool, and the run ends with the car's escape and the closing screen. It catches puzzles
 * that work alone but disturb each other.
 */
#include "tests/game/puzzles/PuzzleFixture.h"

#include "game/menus/SettingsKeys.h"

namespace nl::test {
namespace {

using PuzzleChain = PuzzleRoom;

// Every offer is looked at, pressed once without its tool where one is needed, then solved, in
// the order a player would meet them; the car then drives into the ending.
TEST_F(PuzzleChain, FromTheStartingBoxToTheEnding) {
    // With 1 stored, placing the book brings NosParent out, which is checked further down.
    keys::Nos.write(g.engine.settings(), 1);
    look("StartBox");
    ASSERT_TRUE(shown("BoxButt0on"));
    press("Puzzles", "Box");
    EXPECT_EQ(state("StartBox"), "Box");

    look("LeverPlace");
    ASSERT_TRUE(shown("LeverButton"));
    press("Puzzles", "ActivateLever");
    EXPECT_TRUE(shown("CantOpenLeverText"));
    carry(&Interact::HasLever);
    press("Puzzles", "ActivateLever");
    g.frames(1);
    // Two presses but one call: the try without the lever must not have started the cutscene.
    EXPECT_EQ(object("Cutscene")->get<CutsceneProbe>()->calls, 1);
    EXPECT_TRUE(object("Jail")->get<Animator>()->getBool("JAIL"));

    carry(&Interact::HasTeddy);
    look("BookPlace");
    press("Puzzles", "PlaceBook");
    g.frames(1);
    EXPECT_EQ(state("Shelf"), "BookShelfMove");
    EXPECT_TRUE(shown("NosParent"));

    look("PianoDoor");
    press("Puzzles", "PianoDoor");
    look("Piano");
    ASSERT_TRUE(shown("PianoButton"));
    press("Puzzles", "Pianooo");

    carry(&Interact::HasScrew);
    // The first entry is written as a pair to fix the list's element type; the others convert to
    // it.
    for (auto [target, op] : {std::pair{"Screw1", "Screw1"}, {"Screw2", "Screw2"}, {"Screw11", "Screw1Mine"},
                              {"Screw22", "Screw2Mine"}}) {
        look(target);
        press("Puzzles", op);
    }
    carry(&Interact::HasChainCutter);
    look("Chain");
    press("Puzzles", "ERopeChain");
    look("Torus");
    press("Puzzles", "Rope");
    // This is 1.2 s, more than the second the panel waits after its last screw and the half second
    // the plate waits after the chain.
    g.frames(60);
    EXPECT_FALSE(object("Panel")->get<PhysicsBody>()->isKinematic);
    EXPECT_EQ(state("Plate"), "fall");

    carry(&Interact::HasHammer);
    for (auto [target, op] : {std::pair{"Plank1", "REMOVE1"}, {"Plank2", "REMOVE2"}, {"Plank3", "REMOVE3"},
                              {"Plank4", "REMOVE4"}}) {
        look(target);
        press("Planks", op);
    }

    carry(&Interact::HasPadlock);
    look("Lock");
    press("Puzzles", "Padlock");

    carry(&Interact::HasBattery);
    look("BatteryHolder");
    ASSERT_TRUE(shown("BatteryButton"));
    press("Garage", "PlaceBattery");
    look("LeverUP");
    ASSERT_TRUE(shown("LeverUPButton"));
    press("Garage", "OpenGarage");

    // The key comes last because each carry() empties the hand, and the escape looks for it at the
    // press.
    carry(&Interact::HasSecretKey);
    press("CarSeat", "EscapeCar");
    EXPECT_FALSE(shown("CantEscapeyet"));
    EXPECT_FALSE(shown("Enemies/Muldra"));
    // Three seconds cover the car's drive of two but end well before the closing text; the eight
    // seconds that follow go past it.
    g.frames(150);
    EXPECT_FALSE(shown("Car"));
    EXPECT_TRUE(shown("EndingCanvas"));
    EXPECT_TRUE(shown("EndingCam"));
    EXPECT_FALSE(shown("EndingCanvas/TheEnd"));
    g.frames(400);
    EXPECT_TRUE(shown("EndingCanvas/TheEnd"));
}

} // namespace
} // namespace nl::test
