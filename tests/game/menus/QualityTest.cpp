// The quality controls: the drop-down writing "Quality" (shown in the menu's settings panel),
// the low and high toggles writing "QualitySettings", and Quality applying that at scene start.
#include "game/menus/MediumQuality.h"
#include "game/menus/Quality.h"
#include "game/menus/QualityToggle.h"
#include "game/menus/Scenes.h"
#include "game/menus/SettingsKeys.h"
#include "tests/support/MenuScene.h"

namespace nl {
namespace {

// Two separate settings lead to one graphics level, 0 to 2, held in services.quality. The
// drop-down stores its entry plus one under "Quality", while the toggles store 1 for low, 3 for
// high and 0 for neither under "QualitySettings"; a stored 1, 2 or 3 stands for level 0, 1 or 2.
// Tests write a setting before loading a scene, since the controls read it as they start, and then
// compare the control, the stored value and the level.
constexpr const char* kGraphics = "Setup/QualityToggles/Graphics";

// One toggle of each kind on a canvas, off, and the plain Quality behaviour.
const std::string kToggles = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "UiRect"}], "children": [
    {"name": "Low", "components": [{"type": "UiRect"}, {"type": "UiImage"},
       {"type": "UiToggle", "fields": {"isOn": false}}, {"type": "LowQuality", "fields": {"m_Toggle": "."}}]},
    {"name": "High", "components": [{"type": "UiRect"}, {"type": "UiImage"},
       {"type": "UiToggle", "fields": {"isOn": false}}, {"type": "HighQuality", "fields": {"m_Toggle": "."}}]}]},
  {"name": "Quality", "components": [{"type": "Quality"}]}
]})";

class QualityTest : public test::MenuScene, public ::testing::Test {
  protected:
    // Reads the service and not the scene, so a level set before a load can be checked after it.
    int level() const { return services.quality.qualityLevel(); }
    void openSettingsPanel() {
        open(scenes::Menu);
        click("Canvas/Playbtn");
    }
    // Returns void because ASSERT_NE needs that. The single frame lets the behaviours start and
    // read the stored setting.
    void loadToggles() {
        ASSERT_NE(load(kToggles), nullptr);
        frames(1, kFrame);
    }
};

TEST_F(QualityTest, TheDropDownShowsAndAppliesTheStoredLevelMediumWhenNeverWritten) {
    struct Case {
        int stored, entry;
    };
    // The never-written case has to come first: settings last through the loop, so once a later
    // case has written the key it no longer counts as unwritten.
    for (Case c : {Case{0, 1}, Case{1, 0}, Case{2, 1}, Case{3, 2}}) {
        if (c.stored)
            keys::Quality.write(engine.settings(), c.stored);
        // Starts from a level other than the expected one: entry 1 starts at level 0, entries 0
        // and 2 start at level 1. The level check then passes only if opening the panel applied
        // the setting.
        services.quality.setQualityLevel(c.entry == 1 ? 0 : 1);
        openSettingsPanel();
        EXPECT_EQ(get<UiDropdown>(kGraphics).value(), c.entry) << c.stored;
        EXPECT_EQ(level(), c.entry) << c.stored;
    }
}

TEST_F(QualityTest, ChoosingAnEntryStoresItAndAppliesItsLevel) {
    openSettingsPanel();
    choose(kGraphics, 0);
    EXPECT_EQ(keys::Quality.read(engine.settings()), 1);
    EXPECT_EQ(level(), 0);
    choose(kGraphics, 2);
    EXPECT_EQ(keys::Quality.read(engine.settings()), 3);
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(services.quality.vSyncCount(), 1) << "the whole preset, vertical sync included";
}

TEST_F(QualityTest, ATogglesStoredValueSwitchesItOnAndAppliesItsLevel) {
    // Both toggles are off in the scene text, so one found on was switched on by the stored value.
    keys::QualitySettings.write(engine.settings(), 1);
    loadToggles();
    EXPECT_TRUE(get<UiToggle>("Canvas/Low").isOn());
    EXPECT_FALSE(get<UiToggle>("Canvas/High").isOn());
    EXPECT_EQ(level(), 0);

    keys::QualitySettings.write(engine.settings(), 3);
    loadToggles();
    EXPECT_TRUE(get<UiToggle>("Canvas/High").isOn());
    EXPECT_EQ(level(), 2);
}

TEST_F(QualityTest, FlippingAToggleStoresAtOnceAndOffAppliesNothing) {
    loadToggles();
    click("Canvas/High");
    EXPECT_EQ(keys::QualitySettings.read(engine.settings()), 3);
    EXPECT_EQ(level(), 2);
    // Switching off stores 0 but leaves level 2 in force; it does not go back to the level before
    // the toggle was used.
    get<UiToggle>("Canvas/High").setValue(false);
    EXPECT_EQ(keys::QualitySettings.read(engine.settings()), 0);
    EXPECT_EQ(level(), 2);
}

// In the menu's panel the two are one choice: turning one on turns the other off first, so
// the stored value is the one shown.
TEST_F(QualityTest, AlwaysLowAndAlwaysHighAreNeverBothOn) {
    openSettingsPanel();
    const char* low = "Setup/QualityToggles/AlwaysLow";
    const char* high = "Setup/QualityToggles/AlwaysHigh";
    // Each step starts from the state the one before it left, so the order matters. In the second,
    // high is pressed while low is on: were low switched off last, its 0 would replace the 3. The
    // final press on low switches it off with no other toggle taking over, leaving 0.
    const struct {
        const char* clicked;
        bool lowOn, highOn;
        int stored;
    } steps[] = {{low, true, false, 1}, {high, false, true, 3}, {low, true, false, 1},
                 {low, false, false, 0}};
    for (const auto& s : steps) {
        click(s.clicked);
        EXPECT_EQ(get<UiToggle>(low).isOn(), s.lowOn) << s.clicked;
        EXPECT_EQ(get<UiToggle>(high).isOn(), s.highOn) << s.clicked;
        EXPECT_EQ(keys::QualitySettings.read(engine.settings()), s.stored) << s.clicked;
    }
}

TEST_F(QualityTest, SceneStartAppliesTheTogglesChoiceOnly) {
    // `before` differs from `after` where a level must be applied and equals it where nothing may
    // change. In the fourth case "Quality" is 1, which would mean level 0, yet the level stays at
    // 2.
    struct Case {
        int qualitySettings, quality, before, after;
    };
    // "Quality" alone is never re-applied; an unknown stored value applies nothing.
    for (Case c : {Case{1, 0, 2, 0}, Case{2, 0, 0, 1}, Case{3, 1, 0, 2}, Case{0, 1, 2, 2},
                   Case{7, 1, 2, 2}}) {
        keys::QualitySettings.write(engine.settings(), c.qualitySettings);
        keys::Quality.write(engine.settings(), c.quality);
        services.quality.setQualityLevel(c.before);
        ASSERT_NE(load(R"({"objects": [{"name": "Q", "components": [{"type": "Quality"}]}]})"),
                  nullptr);
        frames(1, kFrame);
        EXPECT_EQ(level(), c.after) << c.qualitySettings;
    }
}

TEST_F(QualityTest, AnAppliedLevelStaysInForceInTheNextScene) {
    openSettingsPanel();
    choose(kGraphics, 2);
    // The drop-down writes only "Quality", which scene start does not re-apply, so level 2 holds
    // here because the service keeps it from one scene to the next.
    open(scenes::House);
    EXPECT_EQ(level(), 2);
}

} // namespace
} // namespace nl
