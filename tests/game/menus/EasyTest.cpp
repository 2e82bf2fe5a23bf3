// The setup screen by level: what each level stores, forces and locks, restored when the screen
// opens and chosen with real presses on the level drop-down (with MuldraOrGrandpa, NosSelector
// and WispethSelector, the other behaviours of the screen).
#include "game/menus/Easy.h"
#include "game/menus/Scenes.h"
#include "game/menus/SettingsKeys.h"
#include "tests/support/MenuScene.h"

namespace nl {
namespace {

constexpr const char* kLevel = "Setup/Toggles/Level";
constexpr const char* kParent = "Setup/EnemiesToggles/Parent";
constexpr const char* kChasers = "Setup/EnemiesToggles/Parent/Chasers";
constexpr const char* kNos = "Setup/EnemiesToggles/Parent/NosToggle";
constexpr const char* kGhost = "Setup/EnemiesToggles/GhostRow/GhostToggle";
constexpr const char* kTipboxes[] = {"TipboxEasy",    "TipboxNormal",    "TipboxHard",
                                     "TipboxExtreme", "TipboxNightmare", "TipboxPractice"};

// What the screen shows for one level, starting from "Muldra only" stored.
struct Level {
    int stored;     // "Difficulty"
    int entry;      // level drop-down position
    bool panel;     // enemy panel shown
    bool locked;    // chaser drop-down and NOS toggle locked
    bool ghostLock; // ghost toggle locked
    int muldraSelector, nos;
};
// Extreme and Nightmare force both older chasers and NOS; Practice drops NOS and the panel.
constexpr Level kLevels[] = {
    {0, 0, true, false, false, 1, 1}, {1, 1, true, false, false, 1, 1},
    {2, 2, true, false, false, 1, 1}, {3, 3, true, true, false, 0, 1},
    {5, 4, true, true, true, 0, 1},   {4, 5, false, false, false, 1, 0},
};

class EasyTest : public test::MenuScene, public ::testing::Test {
  protected:
    void openSetup() {
        open(scenes::Menu);
        click("Canvas/Playbtn");
    }
    int stored(const IntKey& key) { return key.read(engine.settings()); }
    bool usable(const char* path) { return get<UiSelectable>(path).usable(); }

    void expectLevel(const Level& l) {
        SCOPED_TRACE("level " + std::to_string(l.stored));
        EXPECT_EQ(stored(keys::Difficulty), l.stored);
        EXPECT_EQ(get<UiDropdown>(kLevel).value(), l.entry);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(shown(std::string("Setup/Toggles/") + kTipboxes[i]), i == l.entry)
                << kTipboxes[i];
        EXPECT_EQ(shown(kParent), l.panel);
        if (l.panel) {
            EXPECT_EQ(usable(kChasers), !l.locked);
            EXPECT_EQ(usable(kNos), !l.locked);
        }
        EXPECT_EQ(usable(kGhost), !l.ghostLock);
        EXPECT_EQ(stored(keys::MuldraSelector), l.muldraSelector);
        EXPECT_EQ(get<UiDropdown>(kChasers).value(), l.muldraSelector);
        EXPECT_EQ(stored(keys::Nos), l.nos);
        EXPECT_EQ(get<UiToggle>(kNos).isOn(), l.nos == 1);
        EXPECT_EQ(shown("Previews/Nos"), l.nos == 1);
        EXPECT_EQ(stored(keys::Wispeth), 1);
        EXPECT_TRUE(get<UiToggle>(kGhost).isOn());
        EXPECT_TRUE(shown("Previews/Wispeth"));
    }
};

TEST_F(EasyTest, OpeningTheScreenRestoresEachStoredLevel) {
    for (const Level& l : kLevels) {
        keys::Difficulty.write(engine.settings(), l.stored);
        keys::MuldraSelector.write(engine.settings(), 1);
        openSetup();
        expectLevel(l);
        if (l.stored == 4) { // Practice: no chaser previews at all
            EXPECT_FALSE(shown("Previews/Muldra"));
            EXPECT_FALSE(shown("Previews/Grandpa"));
        } else {
            EXPECT_TRUE(shown("Previews/Muldra"));
            EXPECT_EQ(shown("Previews/Grandpa"), l.muldraSelector == 0);
        }
    }
}

TEST_F(EasyTest, ChoosingEachLevelStoresItAndForcesItsChoicesAtOnce) {
    for (const Level& l : kLevels) {
        keys::Difficulty.write(engine.settings(), 0);
        keys::MuldraSelector.write(engine.settings(), 1);
        openSetup();
        choose(kLevel, l.entry);
        expectLevel(l);
    }
}

TEST_F(EasyTest, AfterNightmareEasyFreesTheControlsButKeepsTheForcedChoices) {
    keys::MuldraSelector.write(engine.settings(), 2);
    openSetup();
    get<UiToggle>(kGhost).setValue(false);
    choose(kLevel, 4);
    choose(kLevel, 0);
    EXPECT_TRUE(usable(kChasers));
    EXPECT_TRUE(usable(kNos));
    EXPECT_TRUE(usable(kGhost));
    EXPECT_EQ(stored(keys::MuldraSelector), 0);
    EXPECT_EQ(stored(keys::Nos), 1);
    EXPECT_EQ(stored(keys::Wispeth), 1);
    EXPECT_TRUE(get<UiToggle>(kGhost).isOn());
}

// Practice has no chasers, so their previews go as they do when the screen opens on it; back
// on a free level the drop-down's choice shows again.
TEST_F(EasyTest, PracticeHidesTheChaserPreviewsAndLeavingItShowsTheChosenOnes) {
    keys::MuldraSelector.write(engine.settings(), 2);
    openSetup();
    choose(kLevel, 5);
    EXPECT_FALSE(shown("Previews/Muldra"));
    EXPECT_FALSE(shown("Previews/Grandpa"));
    EXPECT_FALSE(shown("Previews/Nos"));
    choose(kLevel, 1);
    EXPECT_FALSE(shown("Previews/Muldra"));
    EXPECT_TRUE(shown("Previews/Grandpa"));
    EXPECT_FALSE(shown("Previews/Nos")) << "NOS stays off until its toggle is switched on";
}

TEST_F(EasyTest, ControlsChangedByCodeStoreAtOnce) {
    openSetup();
    get<UiDropdown>(kChasers).setValue(2);
    EXPECT_EQ(stored(keys::MuldraSelector), 2);
    EXPECT_FALSE(shown("Previews/Muldra"));
    EXPECT_TRUE(shown("Previews/Grandpa"));
    get<UiToggle>(kNos).setValue(false);
    EXPECT_EQ(stored(keys::Nos), 0);
    EXPECT_FALSE(shown("Previews/Nos"));
    get<UiDropdown>(kLevel).setValue(2);
    EXPECT_EQ(stored(keys::Difficulty), 2);
}

TEST_F(EasyTest, TheStoredChoicesAreShownAgainWhenTheMenuOpens) {
    openSetup();
    choose(kLevel, 2);
    choose(kChasers, 2);
    click(kNos);
    click(kGhost);
    ASSERT_EQ(stored(keys::Nos), 0);
    ASSERT_EQ(stored(keys::Wispeth), 0);
    openSetup();
    EXPECT_EQ(get<UiDropdown>(kLevel).value(), 2);
    EXPECT_TRUE(shown("Setup/Toggles/TipboxHard"));
    EXPECT_EQ(get<UiDropdown>(kChasers).value(), 2);
    EXPECT_FALSE(shown("Previews/Muldra"));
    // Opening the screen puts NOS and the ghost back in, whatever was stored.
    EXPECT_EQ(stored(keys::Nos), 1);
    EXPECT_EQ(stored(keys::Wispeth), 1);
    EXPECT_TRUE(get<UiToggle>(kNos).isOn());
}

TEST_F(EasyTest, StoredValuesOutsideTheirRangeLeaveTheScreenAsTheSceneHasIt) {
    keys::Difficulty.write(engine.settings(), 9);
    keys::MuldraSelector.write(engine.settings(), 7);
    openSetup();
    EXPECT_EQ(get<UiDropdown>(kLevel).value(), 0);
    EXPECT_TRUE(shown("Setup/Toggles/TipboxEasy"));
    EXPECT_EQ(stored(keys::Difficulty), 9);
    EXPECT_EQ(stored(keys::MuldraSelector), 7);
    EXPECT_TRUE(shown("Previews/Muldra"));
    EXPECT_TRUE(shown("Previews/Grandpa"));
}

} // namespace
} // namespace nl

namespace nl {
namespace {

// The screen's four behaviours start in the same frame in any order; the level's forced choices
// must win whichever starts first.
TEST_F(EasyTest, TheForcedChoicesDoNotDependOnTheOrderTheControlsStartIn) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        keys::Difficulty.write(engine.settings(), 5);
        keys::MuldraSelector.write(engine.settings(), 2);
        open(scenes::Menu);
        current().setOrderShuffle(seed);
        click("Canvas/Playbtn");
        expectLevel(kLevels[4]);
    }
}

} // namespace
} // namespace nl
