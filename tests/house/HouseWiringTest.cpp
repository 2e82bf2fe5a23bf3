// The house's own wiring, as a player meets it: the puzzles, the pause menu, the day change and
// the enemies' sight act on the objects the player sees, not on the demo yard's stand-ins.
#include "game/enemies/Muldra.h"
#include "game/items/Door.h"
#include "game/player/CrouchBlock.h"
#include "game/puzzles/EnterBearTrap.h"
#include "game/puzzles/Locks.h"
#include "platform/audio/SoundSource.h"
#include "platform/navigation/NavAgent.h"
#include "platform/ui/UiSlider.h"
#include "tests/support/HouseRun.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

class HouseWiringTest : public ::testing::Test {
protected:
    explicit HouseWiringTest(test::Choices choices = {}) : house(choices) {}
    void SetUp() override {
        keys::Music.write(house.engine.settings(), 1);
        house.wake();
    }
    void pause() { house.click("Canvas/SettingsButton"); }
    void resume() { house.click("Canvas/PauseMenu/ResumeButton"); }
    SettingsStore& settings() { return house.engine.settings(); }

    test::HouseRun house;
};

// Mounting the lever and shelving the book use the item up: the player's own hand model and
// drop button go, and nothing is left to drop a second copy with.
TEST_F(HouseWiringTest, APuzzleThatUsesUpTheCarriedItemEmptiesThePlayersHand) {
    const struct {
        const char* pick;
        const char* use;
        const char* handModel;
        const char* dropButton;
    } cases[] = {
        {"PickUpLever", "ActivateLever", "Player/Head/Eyes/Camera/LeverObjHand",
         "Canvas/DropButtons/Items/DropLever"},
        {"PickTeddy", "PlaceBook", "Player/Head/Eyes/Camera/BookObjHand",
         "Canvas/DropButtons/Items/DropTeddy"},
    };
    for (const auto& c : cases) {
        house.hand().invoke(c.pick);
        ASSERT_TRUE(house.at(c.handModel).activeSelf()) << c.pick;
        ASSERT_TRUE(house.at(c.dropButton).activeSelf()) << c.pick;
        house.get<Locks>("Puzzles/Locks").invoke(c.use);
        house.frames(1, house.kFrame);
        EXPECT_FALSE(house.at(c.handModel).activeSelf()) << c.use;
        EXPECT_FALSE(house.at(c.dropButton).activeSelf()) << c.use;
    }
}

TEST_F(HouseWiringTest, TheJailCutsceneHoldsTheEnemiesUntilItEnds) {
    house.hand().invoke("PickUpLever");
    house.get<Locks>("Puzzles/Locks").invoke("ActivateLever");
    house.run(2); // into the cutscene
    EXPECT_FALSE(house.at("Enemies").activeSelf());
    EXPECT_FALSE(house.shown("Enemies/Muldra"));
    house.run(10);
    EXPECT_TRUE(house.at("Enemies").activeSelf());
}

TEST_F(HouseWiringTest, ThePauseMenusMusicToggleStopsAndStartsTheMusicAndStoresTheChoice) {
    const SoundSource& music = house.get<SoundSource>("HouseMusic");
    ASSERT_TRUE(music.isPlaying());
    pause();
    house.click("Canvas/PauseMenu/Music");
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(keys::Music.read(settings()), 0);
    house.click("Canvas/PauseMenu/Music");
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(keys::Music.read(settings()), 1);
}

TEST_F(HouseWiringTest, ALookSpeedChosenInThePauseMenuIsStoredAndKeptOnResume) {
    pause();
    house.get<UiSlider>("Canvas/PauseMenu/Sensitivity").setValue(0.6f);
    resume();
    EXPECT_FLOAT_EQ(house.controller().lookSpeed, 0.6f);
    EXPECT_FLOAT_EQ(keys::sens.read(settings()), 0.6f);
    house.run(0.5f);
    pause();
    resume();
    EXPECT_FLOAT_EQ(house.controller().lookSpeed, 0.6f);
}

// The long outdoor sight: an enemy in the corridor sees the player on the lawn through the open
// back door, past the inside and outside volumes and the ambience beds in between.
TEST_F(HouseWiringTest, AnEnemyIndoorsSeesThePlayerInTheYardThroughTheBackDoor) {
    house.get<Door>("Doors/Door12").PlayAnimationDoor();
    house.at("Player").setPosition({0.5f, house.at("Player").position().y, 18.25f});
    house.run(2);
    auto& muldra = house.get<Muldra>("Enemies/Muldra");
    ASSERT_TRUE(muldra.isActiveAndEnabled());
    ASSERT_TRUE(house.get<NavAgent>("Enemies/Muldra").warp({12, 0, 18.25f}));
    muldra.chasing = false;
    house.frames(1, house.kFrame);
    EXPECT_TRUE(muldra.chasing);
}

// At Practice nobody comes to the trap, so only the day change or the bar can end the hold.
class HouseTrapTest : public HouseWiringTest {
protected:
    HouseTrapTest() : HouseWiringTest(test::Choices{.difficulty = 4}) {}
    // Puts the player in the jaws by the back step.
    void stepIntoTheTrap() {
        trap = &house.get<EnterBearTrap>("Puzzles/BearTrap");
        const Vec3 jaws = house.at("Puzzles/BearTrap").position();
        house.at("Player").setPosition({jaws.x, house.at("Player").position().y, jaws.z});
        house.run(0.25f);
        ASSERT_TRUE(trap->PlayerStucked);
    }

    EnterBearTrap* trap = nullptr;
};

// Caught while held, the player wakes in the bedroom free: no blood, and the pause menu gives
// back the stick and the moves.
TEST_F(HouseTrapTest, ALostDayFreesThePlayerFromTheTrap) {
    stepIntoTheTrap();
    house.controller().DeadPlayer();
    house.run(20); // the transition and the next morning's opening
    EXPECT_FALSE(house.has("Puzzles/BearTrap")) << "the spent trap stays";
    EXPECT_FALSE(house.at("PuzzleCanvas/Blood").activeSelf());
    pause();
    resume();
    EXPECT_TRUE(house.at("Canvas/Joystick").activeSelf());
    EXPECT_TRUE(house.controller().canMove);
}

// With the freed trap gone, the resume's later checks still run: in a crawl space the posture
// buttons stay hidden.
TEST_F(HouseTrapTest, AResumeInACrawlSpaceAfterTheTrapIsGoneKeepsThePostureButtonsHidden) {
    stepIntoTheTrap();
    trap->Unlock();
    house.run(0.1f);
    ASSERT_FALSE(house.has("Puzzles/BearTrap"));
    SceneObject& hole = house.at("CrawlSpaces/Crawl1");
    house.at("Player").setPosition(hole.position());
    house.run(0.25f);
    ASSERT_TRUE(hole.get<CrouchBlock>()->Inhole);
    pause();
    resume();
    EXPECT_FALSE(house.at("Canvas/CrouchStandController").activeSelf());
    EXPECT_TRUE(house.at("Canvas/Joystick").activeSelf());
}

} // namespace
} // namespace nl
