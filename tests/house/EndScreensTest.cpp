// The house's two end screens, the game over and the drive out, each lead back to the menu.
#include "game/flow/DaysManager.h"
#include "game/menus/Scenes.h"
#include "game/puzzles/CarEnd.h"
#include "tests/support/MenuScene.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

class EndScreensTest : public test::MenuScene, public ::testing::Test {
protected:
    // The object paths used below come from house.json, so renaming one of them there breaks these
    // tests.
    EndScreensTest() : MenuScene({}, NL_SOURCE_DIR "/content/house.json") {}
};

TEST_F(EndScreensTest, TheFifthCatchEndsOnAGameOverScreenWhoseButtonLoadsTheMenu) {
    open(scenes::House);
    auto& days = get<DaysManager>("Days");
    // Day five is set by hand so that the next catch is the last, without playing the days before
    // it.
    days.DaysCounter = 5;
    days.startSequence("newDay");
    // The two runs bracket the screen: its button is still hidden after 9 and has to be there
    // after 11.
    run(9);
    EXPECT_FALSE(shown("GameOver/GameOverCam/Screen/MenuButton")) << "the catch plays out first";
    run(2);
    ASSERT_TRUE(shown("GameOver/GameOverCam/Screen/MenuButton"));
    EXPECT_TRUE(days.GameOver);
    click("GameOver/GameOverCam/Screen/MenuButton");
    frames(1, kFrame);
    EXPECT_TRUE(has("Menu"));
}

TEST_F(EndScreensTest, TheDriveOutEndsOnTheEndingWhoseButtonLoadsTheMenu) {
    open(scenes::House);
    SceneObject& car = at("Puzzles/Garage/Platform/Car");
    ASSERT_TRUE(car.compareTag("car"));
    // The trigger handler is called directly with the car, so no drive has to be simulated.
    at("Puzzles/Garage/RoadEnd").get<CarEnd>()->onTriggerEnter(car);
    frames(1, kFrame);
    ASSERT_TRUE(shown("EndingCanvas/Buttons/MenuButton"));
    click("EndingCanvas/Buttons/MenuButton");
    frames(1, kFrame);
    EXPECT_TRUE(has("Menu"));
}

} // namespace
} // namespace nl
