/*
 * Checks the puzzles that Locks runs, with some from Planks, the garage and the car where they
 * share its hint timer. The pattern is to look at a target so that its button is offered, press
 * with or without the tool, and then read flags, hints and animator states. Tables hold the
 * puzzles that behave alike, and the rest have tests of their own. Both look() and press() run one
 * frame, which counts in the timings.
 */
#include "tests/game/puzzles/PuzzleFixture.h"

#include "game/menus/SettingsKeys.h"
#include "platform/audio/SoundSource.h"

namespace nl::test {
namespace {

using LocksTest = PuzzleRoom;

// One look-ray target with the button, and the ring if it has one, that must appear while it is
// looked at.
struct OfferRow {
    const char* target;
    const char* button;
    const char* ring; // null: none
};

// Piano is left out because it is offered only after its door opens, and LeverUP and BatteryHolder
// because their buttons belong to the garage.
const OfferRow kOfferRows[] = {
    {"LeverPlace", "LeverButton", "RingLever"},     {"BookPlace", "BookButton", "RingBook"},
    {"Plank1", "HammerButton1", "RingPlank1"},      {"Plank2", "HammerButton2", "RingPlank2"},
    {"Plank3", "HammerButton3", "RingPlank3"},      {"Plank4", "HammerButton4", "RingPlank4"},
    {"Lock", "PadlockButton", "RingLock"},          {"Torus", "RopeButton", "RingRope"},
    {"PianoDoor", "PainodoorButton", nullptr},      {"StartBox", "BoxButt0on", nullptr},
    {"ItemPanel", "PanelButton", nullptr},          {"Screw1", "Screw1Button", "Ring1"},
    {"Screw2", "Screw2Button", "Ring2"},            {"Screw11", "ScrewMine1Button", "RingMine1"},
    {"Screw22", "ScrewMine2Button", "RingMine2"},   {"Chain", "ChainnButton", "RingChainn"},
};

TEST_F(LocksTest, EachTargetShowsOnlyItsOwnOfferWhichStaysWhenLookingIntoTheRoom) {
    for (const OfferRow& row : kOfferRows) {
        SCOPED_TRACE(row.target);
        look(row.target);
        for (const OfferRow& other : kOfferRows) {
            // Both loops walk the same array by reference, so equal addresses mean the same row:
            // one button is expected to show and the other fifteen to be hidden.
            EXPECT_EQ(shown(other.button), &other == &row) << other.button;
            if (other.ring) {
                EXPECT_EQ(shown(other.ring), &other == &row) << other.ring;
            }
        }
        // With nothing in front of the eye the last offer stays; it takes a hit on something else,
        // here the untagged wall, to clear it.
        lookAway(*s);
        g.frames(1);
        EXPECT_TRUE(shown(row.button));
        look("Wall");
        EXPECT_FALSE(shown(row.button));
    }
}

// One puzzle solved by a single press; tool points to the flag in Interact that must be set for it
// to work.
struct PuzzleCase {
    const char* target;
    const char* button;
    const char* operation;
    const char* hint;
    bool Interact::*tool;
};

// Planks and screws have their own tests below; these are the puzzles of one press.
const PuzzleCase kPuzzles[] = {
    {"LeverPlace", "LeverButton", "ActivateLever", "CantOpenLeverText", &Interact::HasLever},
    {"BookPlace", "BookButton", "PlaceBook", "NeedBookText", &Interact::HasTeddy},
    {"Lock", "PadlockButton", "Padlock", "NeedPadlockText", &Interact::HasPadlock},
    {"Torus", "RopeButton", "Rope", "NeedRopeText", &Interact::HasChainCutter},
    {"Chain", "ChainnButton", "ERopeChain", "NeedRopeText", &Interact::HasChainCutter},
    {"Plank1", "HammerButton1", "REMOVE1", "NeedHammerText", &Interact::HasHammer},
    {"Screw1", "Screw1Button", "Screw1", "NeedScrewdriverButton", &Interact::HasScrew},
    {"Screw22", "ScrewMine2Button", "Screw2Mine", "NeedScrewdriverButton", &Interact::HasScrew},
};

TEST_F(LocksTest, WithoutTheToolAHintThenWithItSolvedAndNeverOfferedAgain) {
    for (const PuzzleCase& c : kPuzzles) {
        SCOPED_TRACE(c.operation);
        reload(puzzleScene());
        // The plank operations are on the Planks object and the others on Puzzles. Both results
        // are string literals, so the pointer outlives the temporary string.
        const char* owner = std::string(c.operation).starts_with("REMOVE") ? "Planks" : "Puzzles";
        carry(nullptr);
        look(c.target);
        ASSERT_TRUE(shown(c.button));
        press(owner, c.operation);
        EXPECT_TRUE(shown(c.hint));
        EXPECT_TRUE(locks().textTimerOnOff);
        look(c.target);
        EXPECT_TRUE(shown(c.button)) << "still offered after the hint";

        carry(c.tool);
        press(owner, c.operation);
        if (owner == std::string("Puzzles")) {
            EXPECT_FALSE(shown(c.hint)) << "solving takes the hint away";
        }
        // The wall clears the offer left from before, so the next look shows whether the solved
        // puzzle is offered anew.
        look("Wall");
        look(c.target);
        EXPECT_FALSE(shown(c.button)) << "offered again once solved";
    }
}

TEST_F(LocksTest, ToolsStayInTheHandExceptTheLeverAndTheTeddy) {
    carry(&Interact::HasChainCutter);
    press("Puzzles", "Rope");
    // No carry() in between: the same cutter has to serve the rope and then the chain.
    press("Puzzles", "ERopeChain");
    EXPECT_TRUE(hand().HasChainCutter);
    EXPECT_TRUE(locks().CarOnGround);
    EXPECT_TRUE(locks().ChainCutted);
    carry(&Interact::HasPadlock);
    press("Puzzles", "Padlock");
    EXPECT_TRUE(hand().HasPadlock);
    EXPECT_TRUE(locks().RemovedBlocker);
    EXPECT_FALSE(object("Blocker")->get<PhysicsBody>()->isKinematic);
    carry(&Interact::HasLever);
    press("Puzzles", "ActivateLever");
    EXPECT_FALSE(hand().HasLever);
    EXPECT_TRUE(shown("AnimatedLever"));
    EXPECT_FALSE(shown("HandLever"));
    carry(&Interact::HasTeddy);
    press("Puzzles", "PlaceBook");
    EXPECT_FALSE(hand().HasTeddy);
    EXPECT_TRUE(shown("PlacedBook"));
}

TEST_F(LocksTest, TheJailStaysOpenEveryFrameOnceTheLeverIsMounted) {
    carry(&Interact::HasLever);
    press("Puzzles", "ActivateLever");
    for (int i = 0; i < 5; ++i) {
        // Undoing the flag by hand shows that it is set again in each frame, not just once when
        // the lever is mounted.
        object("Jail")->get<Animator>()->setBool("JAIL", false);
        g.frames(1);
        EXPECT_TRUE(object("Jail")->get<Animator>()->getBool("JAIL"));
    }
}

TEST_F(LocksTest, TheBookBringsNosOutOrHidesItByTheStoredChoice) {
    for (int nos : {1, 0, 7}) {
        SCOPED_TRACE(nos);
        // The choice is kept in the engine's settings, not in the scene, so it survives the reload
        // on the next line.
        keys::Nos.write(g.engine.settings(), nos);
        reload(puzzleScene());
        // For 1 the object starts hidden and has to be brought out; for 7, which is neither
        // choice, it starts visible and has to be left alone.
        object("NosParent")->setActive(nos == 7);
        carry(&Interact::HasTeddy);
        press("Puzzles", "PlaceBook");
        EXPECT_EQ(shown("NosParent"), nos != 0);
        if (nos == 1) {
            EXPECT_EQ(object("NosParent")->position(), object("NosPos")->position());
        }
    }
}

TEST_F(LocksTest, ThePianoIsOfferedOnlyOnceItsDoorIsOpen) {
    // The Piano object starts switched off in this scene, so there is nothing to offer until
    // PianoDoor has run.
    look("Piano");
    EXPECT_FALSE(shown("PianoButton"));
    press("Puzzles", "PianoDoor");
    EXPECT_EQ(state("PianoDoor"), "Piano");
    look("Piano");
    EXPECT_TRUE(shown("PianoButton"));
    press("Puzzles", "Pianooo");
    EXPECT_TRUE(object("PianoTune")->get<SoundSource>()->isPlaying());
    look("Piano");
    EXPECT_TRUE(shown("PianoButton")) << "the piano stays playable";
}

TEST_F(LocksTest, OneHintTimerHidesEveryHintThreeSecondsAfterTheFirst) {
    press("Puzzles", "panel");
    EXPECT_TRUE(shown("NeedShotButton"));
    g.frames(99); // two seconds
    // These hints come up two seconds into the first one's time and do not restart the timer, so
    // they last only about one second.
    press("Planks", "REMOVE2");
    press("Garage", "PlaceBattery");
    press("CarSeat", "EscapeCar");
    EXPECT_TRUE(shown("NeedHammerText"));
    // The count is now 100 + 3 + 45 = 148 frames, or 2.96 s; five more make 3.06 s, and all four
    // hints go together.
    g.frames(45);
    for (const char* hint : {"NeedShotButton", "NeedHammerText", "NeedBatteryText", "CantEscapeyet"})
        EXPECT_TRUE(shown(hint)) << hint;
    g.frames(5);
    for (const char* hint : {"NeedShotButton", "NeedHammerText", "NeedBatteryText", "CantEscapeyet"})
        EXPECT_FALSE(shown(hint)) << hint;
    EXPECT_FALSE(locks().textTimerOnOff);
    EXPECT_EQ(locks().textTimer, 0);
}

TEST_F(LocksTest, TheScrewModelGoesAfterItsTurnAndThePanelFallsASecondAfterTheSecondScrew) {
    carry(&Interact::HasScrew);
    press("Puzzles", "Screw1");
    EXPECT_EQ(state("Screw1"), "Screw1");
    // With the frame of the press this is 39 frames, or 0.78 s; two more reach 0.82 s. The model
    // is then removed from the scene, not merely hidden.
    g.frames(38);
    EXPECT_NE(object("Screws1"), nullptr);
    g.frames(2);
    EXPECT_EQ(object("Screws1"), nullptr);
    g.frames(200);
    EXPECT_TRUE(object("Panel")->get<PhysicsBody>()->isKinematic) << "one screw holds the panel";
    press("Puzzles", "Screw2");
    // 48 frames after the press, or 0.96 s; four more make 1.04 s, just past the second.
    g.frames(47);
    EXPECT_TRUE(object("Panel")->get<PhysicsBody>()->isKinematic);
    g.frames(4);
    EXPECT_FALSE(object("Panel")->get<PhysicsBody>()->isKinematic);
}

// Three orders are tried, each with a different last step, because whichever comes last has to
// start the fall.
TEST_F(LocksTest, ThePlateFallsHalfASecondAfterTheLastOfTwoScrewsAndTheChain) {
    const char* orders[][3] = {{"ERopeChain", "Screw1Mine", "Screw2Mine"},
                               {"Screw1Mine", "ERopeChain", "Screw2Mine"},
                               {"Screw2Mine", "Screw1Mine", "ERopeChain"}};
    for (const auto& order : orders) {
        SCOPED_TRACE(order[0]);
        reload(puzzleScene());
        for (const char* op : order) {
            EXPECT_EQ(state("Plate"), "Held");
            carry(std::string(op) == "ERopeChain" ? &Interact::HasChainCutter : &Interact::HasScrew);
            press("Puzzles", op);
            // The pointers come from the same row, so they are equal only at the last step. The
            // two seconds after each earlier step would expose a plate that falls too soon.
            if (op != order[2])
                g.frames(100);
        }
        // The press and these frames make 23, or 0.46 s; four more give 0.54 s.
        g.frames(22);
        EXPECT_EQ(state("Plate"), "Held");
        g.frames(4);
        EXPECT_EQ(state("Plate"), "fall");
    }
}

} // namespace
} // namespace nl::test
