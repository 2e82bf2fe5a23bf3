// The pause screen of the real house and the setup screen: brightness stored and applied at
// once, the captions switch, and the way back to the main menu after asking.
#include "game/menus/Scenes.h"
#include "game/menus/SettingsKeys.h"
#include "platform/core/Time.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiToggle.h"
#include "tests/support/MenuScene.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

// Real presses on sliders, switches and buttons are followed through to the stored setting, the
// live render quality and the open scene. A test starts in the house through pause() or in the
// menu's setup screen, then compares what the control shows with what was stored and applied.
// Settings outlast a call to open(), so opening a scene again shows whether a choice was kept.
class PauseScreenTest : public test::MenuScene, public ::testing::Test {
protected:
    // The empty list allows no web addresses; the path makes scenes::House the real house content.
    PauseScreenTest() : MenuScene({}, NL_SOURCE_DIR "/content/house.json") {}
    void pause() {
        open(scenes::House);
        run(9);
        click("Canvas/SettingsButton");
        ASSERT_TRUE(shown("Canvas/PauseMenu"));
    }
    // A press at `fraction` of the slider's width.
    void slide(std::string_view path, float fraction) {
        // The press lands at half height, `fraction` of the way across: with a left edge at 100
        // and a width of 200, 0.75 presses at x = 250.
        const UiBox box = get<UiRect>(path).screenBox();
        tap(box.min + box.size * Vec2(fraction, 0.5f));
    }
    // Looks the render world up afresh on each call, because open() replaces the current scene.
    float brightness() { return current().system<RenderWorld>()->quality().brightness(); }
    float stored() { return keys::Brightness.read(engine.settings()); }
};

TEST_F(PauseScreenTest, BrightnessIsAppliedAtOnceStoredAndKeptForTheNextGame) {
    pause();
    EXPECT_FLOAT_EQ(brightness(), 1);
    slide("Canvas/PauseMenu/Brightness", 0.75f);
    // Read back from the slider instead of being worked out from 0.75, so the equality checks
    // don't depend on how the slider rounds or maps a press.
    const float chosen = get<UiSlider>("Canvas/PauseMenu/Brightness").value();
    EXPECT_GT(chosen, 1.4f);
    EXPECT_FLOAT_EQ(brightness(), chosen) << "while still paused";
    EXPECT_FLOAT_EQ(stored(), chosen);

    current().system<RenderWorld>()->quality().setBrightness(1); // as a fresh start of the app
    open(scenes::House);
    // The live value was just put back to 1 and `chosen` is above 1.4, so a match must come from
    // the stored value, applied without opening the pause menu.
    EXPECT_FLOAT_EQ(brightness(), chosen);
    EXPECT_FLOAT_EQ(get<UiSlider>("Canvas/PauseMenu/Brightness").value(), chosen);
}

TEST_F(PauseScreenTest, TheSetupScreenSetsTheSameBrightness) {
    open(scenes::Menu);
    click("Canvas/Playbtn");
    slide("Setup/QualityToggles/Brightness", 0.1f);
    EXPECT_LT(stored(), 0.8f);
    EXPECT_FLOAT_EQ(brightness(), stored());
}

TEST_F(PauseScreenTest, TheCaptionsSwitchIsStoredAndShowsWhatIsStored) {
    pause();
    EXPECT_TRUE(get<UiToggle>("Canvas/PauseMenu/Captions").isOn()) << "on by default";
    click("Canvas/PauseMenu/Captions");
    EXPECT_EQ(keys::Captions.read(engine.settings()), 0);
    open(scenes::House);
    run(9);
    click("Canvas/SettingsButton");
    EXPECT_FALSE(get<UiToggle>("Canvas/PauseMenu/Captions").isOn());
    // Pressing the restored switch must give 1, which shows that its real state was off, not only
    // its look.
    click("Canvas/PauseMenu/Captions");
    EXPECT_EQ(keys::Captions.read(engine.settings()), 1);
}

TEST_F(PauseScreenTest, TheMainMenuButtonAsksFirst) {
    pause();
    click("Canvas/PauseMenu/MenuButton");
    ASSERT_TRUE(shown("Canvas/PauseMenu/LeaveConfirm"));
    click("Canvas/PauseMenu/LeaveConfirm/StayButton");
    EXPECT_FALSE(shown("Canvas/PauseMenu/LeaveConfirm"));
    EXPECT_TRUE(shown("Canvas/PauseMenu")) << "still paused";
    // The player is still there, so asking has not yet left the house.
    EXPECT_TRUE(has("Player"));

    click("Canvas/PauseMenu/MenuButton");
    click("Canvas/PauseMenu/LeaveConfirm/LeaveButton");
    frames(1, kFrame);
    ASSERT_TRUE(has("Menu"));
    EXPECT_EQ(current().time().timeScale, 1) << "the menu runs";
}

} // namespace
} // namespace nl
