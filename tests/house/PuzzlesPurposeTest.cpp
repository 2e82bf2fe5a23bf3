// The house's traps and puzzles as a player meets them: the trap by the back step holds and
// lures until its bar is held full, every puzzle offers itself to the look and asks for its tool,
// the screws, chain and planks give way, and the car drives out once all four conditions hold.
// Tools come to the hand through the inventory's own pick operation.
#include "game/enemies/NOS.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/PhysicsBody.h"
#include "tests/support/HouseRun.h"

#include <functional>
#include <gtest/gtest.h>

namespace nl {
namespace {

using test::HouseRun;

constexpr test::Choices kAlone{4, 0, 0, 0};

bool falling(HouseRun& house, std::string_view body) { return !house.get<PhysicsBody>(body).isKinematic; }

// Walking into the trap: it holds the player with the blood overlay, takes the stick and the
// pause button away and draws the two enemies that answer noises. Holding the release control
// while looking at the trap fills its bar and frees the player; the trap is gone.
TEST(PuzzlesPurpose, TheTrapHoldsAndLuresUntilItsBarIsHeldFull) {
    HouseRun house({1, 1, 1, 0});
    house.wake();
    const Vec3 trap = house.at("Puzzles/BearTrap").position();
    house.at("Player").setPosition(trap + Vec3(0, 0.05f, 0));
    house.frames(3, HouseRun::kFrame);
    EXPECT_TRUE(house.shown("PuzzleCanvas/Blood"));
    EXPECT_FALSE(house.shown("Canvas/Joystick"));
    EXPECT_FALSE(house.shown("Canvas/SettingsButton"));
    EXPECT_TRUE(house.get<Muldra>("Enemies/Muldra").goitem);
    EXPECT_TRUE(house.get<NOS>("Enemies/NOS").goitem);
    EXPECT_LT(glm::distance(house.at("Items/LurePoint").position(), trap), 0.5f);

    // Down past the body, at one of the jaws.
    house.lookAt(house.at("Puzzles/BearTrap/JawLeft").position(), house.at(HouseRun::kEye).position());
    ASSERT_TRUE(house.shown("PuzzleCanvas/Hold"));
    const UiBox hold = house.get<UiRect>("PuzzleCanvas/Hold").screenBox();
    house.input().pointerDown(1, hold.min + hold.size * 0.5f);
    for (int i = 0; i < 200 && house.current().findPath("Puzzles/BearTrap"); ++i)
        house.frames(1, HouseRun::kFrame);
    house.input().pointerUp(1, hold.min + hold.size * 0.5f);
    house.frames(1, HouseRun::kFrame);
    EXPECT_EQ(house.current().findPath("Puzzles/BearTrap"), nullptr) << "a freed trap is gone";
    EXPECT_FALSE(house.shown("PuzzleCanvas/Blood"));
    EXPECT_TRUE(house.shown("Canvas/Joystick"));
    EXPECT_TRUE(house.controller().canMove);
}

// Each puzzle of the look: offered when looked at, a hint naming the missing tool when pressed
// empty-handed (the hint goes after a few seconds), solved with the tool.
TEST(PuzzlesPurpose, EveryPuzzleIsOfferedAsksForItsToolAndGivesWayToIt) {
    HouseRun house(kAlone);
    house.wake();
    const struct {
        const char* puzzle;
        const char* target;
        Vec2 from;
        const char* offer;
        const char* hint;
        int tool; // -1: none needed
        std::function<bool()> solved;
    } rows[] = {
        {"the starting box", "Puzzles/StartBox/Box", {1, 0}, "BoxButt0on", nullptr, -1,
         [&] { return house.get<Animator>("Puzzles/StartBox/Box").currentState() == "Box"; }},
        {"the piano lid", "Puzzles/Piano/PianoDoor", {0, 1}, "PainodoorButton", nullptr, -1,
         [&] { return house.shown("Puzzles/Piano/Keys"); }},
        {"the piano", "Puzzles/Piano/Keys", {0, 1}, "PianoButton", nullptr, -1,
         [&] { return house.get<SoundSource>("Puzzles/Piano/Tune").isPlaying(); }},
        {"the item panel", "Puzzles/ItemPanel/Panel", {0, 1.2f}, "PanelButton", "NeedShotButton", -1, nullptr},
        {"the book", "Puzzles/BookShelf/Shelf/BookPlace", {-1.2f, 0}, "BookButton", "NeedBookText",
         Interact::Teddy, [&] { return house.shown("Puzzles/BookShelf/Shelf/PlacedBook"); }},
        {"the padlock", "Puzzles/Padlock/Lock", {0, 1.2f}, "PadlockButton", "NeedPadlockText", Interact::Padlock,
         [&] { return falling(house, "Puzzles/Padlock/Blocker") &&
                      !house.get<NavObstacle>("Puzzles/Padlock/Blocker").enabled(); }},
        {"the rope", "Puzzles/Garage/Rope/Torus", {-1.2f, 0}, "RopeButton", "NeedRopeText", Interact::ChainCutter,
         [&] { return house.get<Animator>("Puzzles/Garage/Platform").currentState() == "Platform"; }},
        // Last: the cell's cutscene takes the player out of the house for a while.
        {"the jail lever", "Puzzles/Jail/LeverPlace", {0, 1.2f}, "LeverButton", "CantOpenLeverText",
         Interact::Lever, [&] { return house.get<Animator>("Puzzles/Jail/Bars").getBool("JAIL"); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.puzzle);
        const std::string offer = std::string("PuzzleCanvas/") + r.offer;
        house.lookAt(r.target, r.from);
        ASSERT_TRUE(house.shown(offer));
        if (r.hint) {
            const std::string hint = std::string("PuzzleCanvas/") + r.hint;
            house.press(offer);
            EXPECT_TRUE(house.shown(hint));
            house.run(3.5f);
            EXPECT_FALSE(house.shown(hint)) << "the hint goes by itself";
        }
        if (!r.solved)
            continue;
        EXPECT_FALSE(r.solved());
        if (r.tool >= 0)
            house.hand().pick(static_cast<Interact::Item>(r.tool));
        house.press(offer);
        house.frames(2, HouseRun::kFrame);
        EXPECT_TRUE(r.solved());
    }
}

// The two screw panels and the chain: the screwdriver and the chain cutter stay in the hand.
TEST(PuzzlesPurpose, TheScrewsAndTheChainLetThePanelAndThePlateFall) {
    HouseRun house(kAlone);
    house.wake();
    const auto use = [&](const char* target, const char* offer) {
        house.lookAt(target, {0, -1.2f});
        ASSERT_TRUE(house.shown(std::string("PuzzleCanvas/") + offer));
        house.press(std::string("PuzzleCanvas/") + offer);
    };
    use("Puzzles/ScrewPanel/Screw1", "Screw1Button");
    EXPECT_TRUE(house.shown("PuzzleCanvas/NeedScrewdriverButton"));
    house.hand().pick(Interact::Screw);
    use("Puzzles/ScrewPanel/Screw1", "Screw1Button");
    house.run(1.5f);
    EXPECT_FALSE(falling(house, "Puzzles/ScrewPanel/Panel")) << "one screw holds it";
    use("Puzzles/ScrewPanel/Screw2", "Screw2Button");
    house.run(1.5f);
    EXPECT_TRUE(falling(house, "Puzzles/ScrewPanel/Panel"));

    use("Puzzles/ChainPlate/Screw11", "ScrewMine1Button");
    use("Puzzles/ChainPlate/Screw22", "ScrewMine2Button");
    EXPECT_TRUE(house.hand().HasScrew) << "the screwdriver is not used up";
    house.run(1);
    EXPECT_NE(house.get<Animator>("Puzzles/ChainPlate/Plate").currentState(), "fall") << "the chain holds it";
    house.hand().pick(Interact::ChainCutter);
    use("Puzzles/ChainPlate/Chain", "ChainnButton");
    house.run(1);
    EXPECT_EQ(house.get<Animator>("Puzzles/ChainPlate/Plate").currentState(), "fall");
    EXPECT_TRUE(house.hand().HasChainCutter);
}

// On the hardest levels the back door is boarded: seen through the open door, the hammer knocks
// the four planks off.
TEST(PuzzlesPurpose, TheHammerKnocksTheBoardsOffTheBackDoor) {
    HouseRun house({3, 0, 0, 0});
    house.wake();
    house.at("Enemies").setActive(false); // nobody comes by while the boards are knocked off
    ASSERT_TRUE(house.shown("Puzzles/ExtremeLocks/Planks"));
    house.lookAt("Doors/Door12/Hinge/Leaf", {1.2f, 0});
    house.press("Canvas/DoorsButtons/Items/DoorButton12");
    house.run(1.5f);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const std::string plank = "Puzzles/ExtremeLocks/Planks/Plank" + std::to_string(n);
        const std::string offer = "PuzzleCanvas/HammerButton" + std::to_string(n);
        house.lookAt(plank, {1.2f, 0});
        ASSERT_TRUE(house.shown(offer));
        if (n == 1) {
            house.press(offer);
            EXPECT_TRUE(house.shown("PuzzleCanvas/NeedHammerText"));
            EXPECT_FALSE(falling(house, plank));
            house.hand().pick(Interact::Hammer);
        }
        house.press(offer);
        EXPECT_TRUE(falling(house, plank));
    }
    EXPECT_TRUE(house.hand().HasHammer);
}

// The car drives out only with all four conditions: lowered, unblocked, the garage door open
// and the secret key in hand; then the ending takes over.
TEST(PuzzlesPurpose, TheCarDrivesOutOnlyWhenAllFourConditionsHold) {
    HouseRun house(kAlone);
    house.wake();
    const auto solve = [&](Interact::Item tool, const char* target, Vec2 from, const char* offer) {
        house.hand().pick(tool);
        house.lookAt(target, from);
        ASSERT_TRUE(house.shown(std::string("PuzzleCanvas/") + offer));
        house.press(std::string("PuzzleCanvas/") + offer);
    };
    solve(Interact::ChainCutter, "Puzzles/Garage/Rope/Torus", {-1.2f, 0}, "RopeButton");
    solve(Interact::Padlock, "Puzzles/Padlock/Lock", {0, 1.2f}, "PadlockButton");
    solve(Interact::Battery, "Puzzles/Garage/BatteryHolder", {0, -1.2f}, "BatteryButton");
    EXPECT_TRUE(house.shown("Puzzles/Garage/BatteryHolder/PlacedBattery"));
    house.hand().pick(Interact::SecretKey);
    house.run(4); // the car comes down

    const auto getIn = [&] {
        house.controller().setEnabled(true);
        house.at("Player").setPosition({35.5f, 0.05f, 11.2f});
        house.frames(3, HouseRun::kFrame);
        ASSERT_TRUE(house.shown("PuzzleCanvas/CarHideButton"));
        house.click("PuzzleCanvas/CarHideButton");
        ASSERT_TRUE(house.shown("PuzzleCanvas/InCar"));
    };
    getIn();
    house.click("PuzzleCanvas/InCar/EscapeButton");
    EXPECT_TRUE(house.shown("PuzzleCanvas/CantEscapeyet")) << "the garage door is still shut";
    house.run(1);
    EXPECT_FALSE(house.shown("EndingCanvas"));

    house.click("PuzzleCanvas/InCar/CarExitButton");
    house.lookAt("Puzzles/Garage/GarageLever/Handle", {0, -1.2f});
    ASSERT_TRUE(house.shown("PuzzleCanvas/LeverUPButton"));
    house.press("PuzzleCanvas/LeverUPButton");
    house.run(3);
    getIn();
    house.click("PuzzleCanvas/InCar/EscapeButton");
    for (int i = 0; i < 600 && !house.shown("EndingCanvas"); ++i)
        house.frames(1, HouseRun::kFrame);
    EXPECT_TRUE(house.shown("EndingCanvas"));
    EXPECT_FALSE(house.shown("Enemies/Muldra"));
}

} // namespace
} // namespace nl
