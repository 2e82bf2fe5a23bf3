/*
 * Unsets one reference at a time in the scene text and checks how far the operation using it gets.
 * Each case is a row with an action and a check, run on a freshly loaded room. The checks fix the
 * order of steps inside the game code: what comes before the missing reference has happened, and
 * what comes after has not. Each missing reference must also be logged exactly once.
 */
#include "tests/game/puzzles/PuzzleFixture.h"

#include <functional>

namespace nl::test {
namespace {

using PuzzleReferences = PuzzleRoom;

// The names pick the reference to unset, act leads the room to the step that needs it, and check
// reads what is left.
struct MissingCase {
    const char* component;
    const char* field;
    std::function<void(PuzzleRoom&)> act;
    /// What the steps before the missing reference did, and that the later ones did not run.
    std::function<void(PuzzleRoom&)> check;
};

// Meets the four conditions of the escape and presses; the key is taken last, as each carry()
// drops the item before it.
void escapeWithEverything(PuzzleRoom& r) {
    r.carry(&Interact::HasChainCutter);
    r.press("Puzzles", "Rope");
    r.carry(&Interact::HasPadlock);
    r.press("Puzzles", "Padlock");
    r.carry(&Interact::HasBattery);
    r.press("Garage", "PlaceBattery");
    r.press("Garage", "OpenGarage");
    r.carry(&Interact::HasSecretKey);
    r.press("CarSeat", "EscapeCar");
}

TEST_F(PuzzleReferences, AMissingReferenceEndsOnlyTheStepThatUsesIt) {
    const MissingCase cases[] = {
        {"Locks", "Cut",
         [](PuzzleRoom& r) {
             r.carry(&Interact::HasChainCutter);
             r.press("Puzzles", "Rope");
         },
         [](PuzzleRoom& r) {
             // The lowered car is recorded before the sound is played, and the dust would come
             // after it.
             EXPECT_TRUE(r.locks().CarOnGround);
             EXPECT_FALSE(r.shown("Dust"));
         }},
        {"Locks", "Cutsceme",
         [](PuzzleRoom& r) {
             r.carry(&Interact::HasLever);
             r.press("Puzzles", "ActivateLever");
             r.g.frames(1);
         },
         [](PuzzleRoom& r) { EXPECT_TRUE(r.object("Jail")->get<Animator>()->getBool("JAIL")); }},
        {"Locks", "Jail",
         [](PuzzleRoom& r) {
             r.carry(&Interact::HasLever);
             r.press("Puzzles", "ActivateLever");
             // The jail step runs every frame once the lever is set, so by now it has met the null
             // reference more than once, yet only one message is expected.
             r.look("StartBox");
         },
         [](PuzzleRoom& r) {
             EXPECT_TRUE(r.locks().SetLever);
             EXPECT_TRUE(r.shown("BoxButt0on")) << "the look ray still runs before the jail step";
         }},
        {"Locks", "SeeRay", [](PuzzleRoom& r) { r.press("Puzzles", "panel"); },
         [](PuzzleRoom& r) { EXPECT_TRUE(r.shown("NeedShotButton")); }},
        {"Planks", "BreakS",
         [](PuzzleRoom& r) {
             r.carry(&Interact::HasHammer);
             r.press("Planks", "REMOVE1");
         },
         [](PuzzleRoom& r) { EXPECT_FALSE(r.object("Plank1")->get<PhysicsBody>()->isKinematic); }},
        {"LeverUPGarageRoom", "PlaceSound",
         [](PuzzleRoom& r) {
             r.carry(&Interact::HasBattery);
             r.press("Garage", "PlaceBattery");
         },
         [](PuzzleRoom& r) {
             // The sound comes first here, so without it the battery is neither placed nor taken
             // from the hand.
             EXPECT_FALSE(r.shown("PlacedBattery"));
             EXPECT_TRUE(r.hand().HasBattery);
         }},
        {"Escape", "GoCar", escapeWithEverything,
         [](PuzzleRoom& r) {
             // The car is needed before anything is hidden, so the enemies and the settings button
             // stay.
             EXPECT_TRUE(r.shown("Enemies/Muldra"));
             EXPECT_TRUE(r.shown("SettingsButton"));
         }},
        {"CarEnd", "Enemies",
         [](PuzzleRoom& r) {
             escapeWithEverything(r);
             // Three seconds, enough for the car to reach the road's end, where CarEnd hides it
             // and then stops at Enemies, before the ending camera.
             r.g.frames(150);
         },
         [](PuzzleRoom& r) {
             EXPECT_FALSE(r.shown("Car"));
             EXPECT_FALSE(r.shown("EndingCam"));
         }},
        {"Endingg", "CeE",
         [](PuzzleRoom& r) {
             escapeWithEverything(r);
             // Twelve seconds, well past the moment when the closing text would appear, so the
             // missing reference is certain to have been used.
             r.g.frames(600);
         },
         [](PuzzleRoom& r) { EXPECT_TRUE(r.shown("EndingCanvas")); }},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(std::string(c.component) + "." + c.field);
        reload(withField(puzzleScene(), c.component, c.field, "null"));
        c.act(*this);
        c.check(*this);
        // Every case unsets a differently named field, so messages from earlier rows do not count.
        // The closing quote in the text also keeps Cut from matching Cutsceme.
        EXPECT_EQ(g.logged(std::string("reference '") + c.field + "' is not set"), 1);
    }
}

} // namespace
} // namespace nl::test
