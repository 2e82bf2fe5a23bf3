// From the menu into the house and back to its settings: what the setup screen chooses is the
// house the player wakes in, and the graphics level chosen in the menu or in the pause menu
// applies at once and is kept.
#include "game/enemies/Grandpa.h"
#include "platform/ui/UiDropdown.h"
#include "tests/support/HouseRun.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

using test::HouseRun;

// PLAY, the setup screen's choices, GO, the intro skipped: the house has Grandpa alone at Hard.
TEST(MenusPurpose, TheSetupScreensChoicesAreTheHouseThePlayerWakesIn) {
    HouseRun game({-1, -1, -1, -1, 1});
    game.open(scenes::Menu);
    game.click("Canvas/Playbtn");
    game.choose("Setup/Toggles/Level", 2);                  // Hard
    game.choose("Setup/EnemiesToggles/Parent/Chasers", 2);  // Grandpa
    game.click("Setup/EnemiesToggles/Parent/NosToggle");    // NOS off
    game.click("Setup/EnemiesToggles/GhostRow/GhostToggle"); // the ghost off
    EXPECT_EQ(keys::Difficulty.read(game.engine.settings()), 2) << "stored at once";
    game.click("Canvas/GOBUTTON");
    EXPECT_TRUE(game.shown("Canvas/LoadingText"));
    game.run(2.2f);
    ASSERT_TRUE(game.has("Canvas/SkipButton")) << "the intro";
    game.click("Canvas/SkipButton");
    game.frames(2, HouseRun::kFrame);
    ASSERT_TRUE(game.has("Days")) << "the house";
    game.run(9);
    EXPECT_EQ(game.days().DaysCounter, 1.f);
    EXPECT_FALSE(game.shown("Enemies/Muldra"));
    EXPECT_TRUE(game.shown("Enemies/Grandpa"));
    EXPECT_FALSE(game.shown("Enemies/NOS"));
    EXPECT_FALSE(game.shown("Wispeth/Ghost"));
    EXPECT_EQ(game.get<Grandpa>("Enemies/Grandpa").chaseSpeed, 3.5f);
    EXPECT_TRUE(game.shown("Puzzles/CreakFloors/CreackFloor2")) << "Hard's second pair of boards";
}

TEST(MenusPurpose, TheGraphicsLevelChosenInTheMenuIsTheHousesAndThePauseMenusAppliesAtOnceAndIsKept) {
    for (const auto& [stored, level] : {std::pair{1, 0}, {3, 2}}) {
        HouseRun house;
        keys::QualitySettings.write(house.engine.settings(), stored);
        house.open(scenes::House);
        EXPECT_EQ(house.services.quality.qualityLevel(), level) << stored;
    }
    HouseRun house;
    house.wake();
    house.click("Canvas/SettingsButton");
    ASSERT_TRUE(house.shown("Canvas/PauseMenu"));
    house.choose("Canvas/PauseMenu/Quality", 0);
    EXPECT_EQ(house.services.quality.qualityLevel(), 0) << "at once";
    EXPECT_EQ(keys::Quality.read(house.engine.settings()), 1) << "stored";
    house.click("Canvas/PauseMenu/ResumeButton");
    house.run(1);
    house.click("Canvas/SettingsButton");
    EXPECT_EQ(house.get<UiDropdown>("Canvas/PauseMenu/Quality").value(), 0);
    EXPECT_EQ(house.services.quality.qualityLevel(), 0);
}

} // namespace
} // namespace nl
