// The objective line in the real house: each morning once the player has control, after each
// step of the way out, and on the pause screen.
#include "game/flow/DaysManager.h"
#include "game/items/DoorInteraction.h"
#include "game/flow/ObjectiveLine.h"
#include "game/items/Interact.h"
#include "game/menus/Scenes.h"
#include "game/puzzles/LeverUPGarageRoom.h"
#include "game/puzzles/Locks.h"
#include "platform/ui/UiText.h"
#include "tests/support/MenuScene.h"

#include <gtest/gtest.h>

#include <functional>

namespace nl {
namespace {

// Loads the real house, then writes the puzzle flags straight into the components that hold them
// instead of playing the puzzles. The pointers are taken after open, because the components exist
// only once the scene is loaded.
class ObjectiveLineTest : public test::MenuScene, public ::testing::Test {
protected:
    ObjectiveLineTest() : MenuScene({}, NL_SOURCE_DIR "/content/house.json") {}
    void SetUp() override {
        open(scenes::House);
        objective = &get<ObjectiveLine>("Guide");
        hand = &get<Interact>("Player");
        locks = &get<Locks>("Puzzles/Locks");
        garage = &get<LeverUPGarageRoom>("Puzzles/Garage");
    }
    bool lineShown() { return shown("GuideCanvas/Objective"); }
    std::string lineText() { return get<UiText>("GuideCanvas/Objective/Text").text; }

    ObjectiveLine* objective = nullptr;
    Interact* hand = nullptr;
    Locks* locks = nullptr;
    LeverUPGarageRoom* garage = nullptr;
};

// The checks bracket the line's times: hidden at 8 s, shown at 9 s, gone by 17.5 s. The next day
// is then started by hand, and its line must be absent 18 s later but there after another 1.5 s.
TEST_F(ObjectiveLineTest, ShowsEachMorningOnceThePlayerHasControlThenMakesWay) {
    run(8);
    EXPECT_FALSE(lineShown()) << "not over the opening camera";
    run(1);
    ASSERT_TRUE(lineShown());
    // The morning text has the overall goal on its first line and the current step on the second;
    // a line shown for a finished step has the step alone.
    EXPECT_EQ(lineText(), "Get out of the house.\nThe study is locked: find its key");
    run(8.5f);
    EXPECT_FALSE(lineShown());

    get<DaysManager>("Days").startSequence("newDay");
    run(18);
    EXPECT_FALSE(lineShown()) << "not during the night's reset";
    run(1.5f);
    EXPECT_TRUE(lineShown()) << "the second morning";
}

// The steps build on each other: each act changes only what differs from the state before it, so
// their order matters. For example, the padlock key is taken while the jail is still shut, wins
// over the lever hint, and is put back before the lever is picked up.
TEST_F(ObjectiveLineTest, FollowsTheWayOutStepByStep) {
    // Switching this object off is what counts as the study being open.
    SceneObject& studyLock = *get<DoorInteraction>("Player").DoorlockedCol;
    const struct {
        const char* what;
        std::function<void()> act;
        const char* expected;
    } steps[] = {
        {"start", [] {}, "The study is locked: find its key"},
        {"old key in hand", [&] { hand->HasOldKey = true; }, "Unlock the study with the old key"},
        {"study open", [&] { hand->HasOldKey = false; studyLock.setActive(false); },
         "The jail cell is shut: find a lever to open it"},
        {"a later tool in hand comes first", [&] { hand->HasPadlock = true; },
         "Unlock the padlock in the garage"},
        {"lever in hand", [&] { hand->HasPadlock = false; hand->HasLever = true; },
         "Mount the lever by the jail bars"},
        {"lever mounted", [&] { hand->HasLever = false; locks->SetLever = true; },
         "The car hangs on a rope: find something to cut it"},
        {"rope cut", [&] { locks->CarOnGround = true; }, "A padlock holds the garage blocker: find its key"},
        {"blocker down", [&] { locks->RemovedBlocker = true; }, "The garage door has no power: find a battery"},
        {"battery in hand", [&] { hand->HasBattery = true; }, "Put the battery in the garage holder"},
        {"battery placed", [&] { hand->HasBattery = false; garage->PlacedBattery->setActive(true); },
         "Pull the garage lever to open the door"},
        {"garage open", [&] { garage->GarageOpened = true; }, "Find the car key"},
        {"car key in hand", [&] { hand->HasSecretKey = true; }, "Get in the car and drive out"},
    };
    // Gets past the opening, after which the player has control.
    run(9);
    for (const auto& s : steps) {
        s.act();
        frames(1, kFrame);
        EXPECT_EQ(objective->current(), s.expected) << s.what;
        // The pause screen's text must follow within the same frame even though the menu is never
        // opened here.
        EXPECT_EQ(get<UiText>("Canvas/PauseMenu/Objective").text, s.expected) << s.what;
    }
}

// Waits until the morning's line has gone, so that the line seen next can only come from the new
// step.
TEST_F(ObjectiveLineTest, ADoneStepShowsTheNextOneAndThePauseScreenKeepsIt) {
    run(18);
    ASSERT_FALSE(lineShown());
    hand->HasOldKey = true;
    frames(1, kFrame);
    ASSERT_TRUE(lineShown());
    EXPECT_EQ(lineText(), "Unlock the study with the old key");

    // Pausing right after the line appears leaves most of its time unused, so it must return on
    // resuming.
    click("Canvas/SettingsButton");
    frames(1, kFrame);
    EXPECT_FALSE(lineShown()) << "the pause screen says it in its own place";
    EXPECT_TRUE(shown("Canvas/PauseMenu/Objective"));
    EXPECT_EQ(get<UiText>("Canvas/PauseMenu/Objective").text, "Unlock the study with the old key");
    click("Canvas/PauseMenu/ResumeButton");
    frames(1, kFrame);
    EXPECT_TRUE(lineShown()) << "back after the pause, for the rest of its time";
}

} // namespace
} // namespace nl
