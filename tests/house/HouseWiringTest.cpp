// The house's own wiring, as a player meets it: the puzzles, the pause menu and the day change
// act on the objects the player sees, not on the demo yard's stand-ins.
#include "game/enemies/Muldra.h"
#include "game/items/Door.h"
#include "game/items/Interact.h"
#include "game/menus/SettingsKeys.h"
#include "game/player/CharacterControl.h"
#include "game/player/CrouchBlock.h"
#include "game/puzzles/EnterBearTrap.h"
#include "game/puzzles/Locks.h"
#include "platform/audio/SoundSource.h"
#include "platform/navigation/NavAgent.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiToggle.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

class HouseWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        keys::Music.write(game.engine.settings(), 1);
        house = &game.loadHouse();
        game.frames(1);
        hand = house->findPath("Player")->get<Interact>();
        player = house->findPath("Player")->get<CharacterControl>();
        locks = house->findPath("Puzzles/Locks")->get<Locks>();
        ASSERT_TRUE(hand && player && locks);
    }
    SceneObject& at(const char* path) {
        SceneObject* o = house->findPath(path);
        if (!o)
            throw std::runtime_error(std::string("the house has no ") + path);
        return *o;
    }
    template <class T> T& part(const char* path) {
        T* c = at(path).get<T>();
        if (!c)
            throw std::runtime_error(std::string("nothing of that kind on ") + path);
        return *c;
    }
    void pause() {
        part<UiButton>("Canvas/SettingsButton").press();
        game.frames(1); // the pause menu's controls start
    }
    void resume() { part<UiButton>("Canvas/PauseMenu/ResumeButton").press(); }

    test::GameFixture game;
    Scene* house = nullptr;
    Interact* hand = nullptr;
    CharacterControl* player = nullptr;
    Locks* locks = nullptr;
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
        hand->invoke(c.pick);
        ASSERT_TRUE(at(c.handModel).activeSelf()) << c.pick;
        ASSERT_TRUE(at(c.dropButton).activeSelf()) << c.pick;
        locks->invoke(c.use);
        game.frames(1);
        EXPECT_FALSE(at(c.handModel).activeSelf()) << c.use;
        EXPECT_FALSE(at(c.dropButton).activeSelf()) << c.use;
    }
}

TEST_F(HouseWiringTest, TheJailCutsceneHoldsTheEnemiesUntilItEnds) {
    hand->invoke("PickUpLever");
    locks->invoke("ActivateLever");
    game.frames(60); // into the cutscene
    EXPECT_FALSE(at("Enemies").activeSelf());
    EXPECT_FALSE(at("Enemies/Muldra").activeInHierarchy());
    game.frames(11 * 50);
    EXPECT_TRUE(at("Enemies").activeSelf());
}

TEST_F(HouseWiringTest, ThePauseMenusMusicToggleStopsAndStartsTheMusicAndStoresTheChoice) {
    pause();
    auto& toggle = part<UiToggle>("Canvas/PauseMenu/Music");
    const SoundSource& music = part<SoundSource>("HouseMusic");
    ASSERT_TRUE(music.isPlaying());
    toggle.setValue(false);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(keys::Music.read(game.engine.settings()), 0);
    toggle.setValue(true);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(keys::Music.read(game.engine.settings()), 1);
}

TEST_F(HouseWiringTest, ALookSpeedChosenInThePauseMenuIsStoredAndKeptOnResume) {
    pause();
    part<UiSlider>("Canvas/PauseMenu/Sensitivity").setValue(0.6f);
    game.frames(1);
    resume();
    EXPECT_FLOAT_EQ(player->lookSpeed, 0.6f);
    EXPECT_FLOAT_EQ(keys::sens.read(game.engine.settings()), 0.6f);
    game.frames(5);
    pause();
    resume();
    EXPECT_FLOAT_EQ(player->lookSpeed, 0.6f);
}

class HouseTrapTest : public HouseWiringTest {
protected:
    void SetUp() override {
        keys::Difficulty.write(game.engine.settings(), 4); // Practice: nobody comes to the trap
        HouseWiringTest::SetUp();
        game.frames(9 * 50); // the opening gives the player control
    }
    // Walks the player into the trap by the back step and waits for the jaws.
    void stepIntoTheTrap() {
        trap = at("Puzzles/BearTrap").get<EnterBearTrap>();
        ASSERT_TRUE(trap);
        const Vec3 jaws = at("Puzzles/BearTrap").position();
        at("Player").setPosition({jaws.x, at("Player").position().y, jaws.z});
        game.frames(5);
        ASSERT_TRUE(trap->PlayerStucked);
    }
    void loseTheDay() {
        player->DeadPlayer();
        game.frames(20 * 50); // the transition and the opening of the next morning
    }

    EnterBearTrap* trap = nullptr;
};

// Caught while held, the player wakes in the bedroom free: no blood, and the pause menu gives
// back the stick and the moves.
TEST_F(HouseTrapTest, ALostDayFreesThePlayerFromTheTrap) {
    stepIntoTheTrap();
    loseTheDay();
    EXPECT_EQ(house->findPath("Puzzles/BearTrap"), nullptr) << "the spent trap stays";
    EXPECT_FALSE(at("PuzzleCanvas/Blood").activeSelf());
    pause();
    resume();
    EXPECT_TRUE(at("Canvas/Joystick").activeSelf());
    EXPECT_TRUE(player->canMove);
}

// With the freed trap gone, the resume's later checks still run: in a crawl space the posture
// buttons stay hidden.
TEST_F(HouseTrapTest, AResumeInACrawlSpaceAfterTheTrapIsGoneKeepsThePostureButtonsHidden) {
    stepIntoTheTrap();
    trap->Unlock();
    game.frames(2);
    ASSERT_EQ(house->findPath("Puzzles/BearTrap"), nullptr);
    SceneObject& hole = at("CrawlSpaces/Crawl1");
    at("Player").setPosition(hole.position());
    game.frames(5);
    ASSERT_TRUE(hole.get<CrouchBlock>()->Inhole);
    pause();
    resume();
    EXPECT_FALSE(at("Canvas/CrouchStandController").activeSelf());
    EXPECT_TRUE(at("Canvas/Joystick").activeSelf());
}

// The long outdoor sight: an enemy in the corridor sees the player on the lawn through the open
// back door, past the inside and outside volumes and the ambience beds in between.
TEST_F(HouseWiringTest, AnEnemyIndoorsSeesThePlayerInTheYardThroughTheBackDoor) {
    game.frames(9 * 50); // the enemies are released
    at("Doors/Door12").get<Door>()->PlayAnimationDoor();
    at("Player").setPosition({0.5f, at("Player").position().y, 18.25f});
    game.frames(2 * 50);
    auto& muldra = part<Muldra>("Enemies/Muldra");
    ASSERT_TRUE(muldra.isActiveAndEnabled());
    ASSERT_TRUE(at("Enemies/Muldra").get<NavAgent>()->warp({12, 0, 18.25f}));
    muldra.chasing = false;
    game.frames(1);
    EXPECT_TRUE(muldra.chasing);
}

} // namespace
} // namespace nl
