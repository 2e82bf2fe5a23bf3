// The music toggle and the sensitivity slider of the settings panel.
#include "game/menus/MusicToggle.h"
#include "game/menus/Scenes.h"
#include "game/menus/SensitivitySlider.h"
#include "game/menus/SettingsKeys.h"
#include "platform/audio/SoundSource.h"
#include "tests/support/MenuScene.h"

namespace nl {
namespace {

constexpr const char* kMusic = "Setup/QualityToggles/Music";

class MusicToggleTest : public test::MenuScene, public ::testing::Test {
  protected:
    int music() { return keys::Music.read(engine.settings()); }
    // Looks the source up on each call, because opening a scene replaces the objects and a kept
    // pointer would go stale.
    bool playing() { return get<SoundSource>("MenuMusic").isPlaying(); }
};

TEST_F(MusicToggleTest, ShowingTheToggleTurnsTheMusicOnEvenIfItWasSwitchedOff) {
    // The stored 0 does not survive: opening the settings panel switches the toggle on, writes 1
    // and starts the music.
    keys::Music.write(engine.settings(), 0);
    open(scenes::Menu);
    EXPECT_FALSE(playing()) << "the title is quiet until the settings show";
    click("Canvas/Playbtn");
    EXPECT_EQ(music(), 1);
    EXPECT_TRUE(get<UiToggle>(kMusic).isOn());
    EXPECT_TRUE(playing());
}

TEST_F(MusicToggleTest, FlippingTheToggleStoresAndStopsOrPlays) {
    open(scenes::Menu);
    click("Canvas/Playbtn");
    // Showing the panel has already turned the music on, so the first click switches it off and
    // the second on again.
    click(kMusic);
    EXPECT_EQ(music(), 0);
    EXPECT_FALSE(playing());
    click(kMusic);
    EXPECT_EQ(music(), 1);
    EXPECT_TRUE(playing());
}

// A slider with its SensitivitySlider, at `value` in a 0..1 range.
std::string sliderScene(float value) {
    // The slider reports each change to ChangeSlider on its own object, so a value set by the
    // behaviour at its start comes back to it through the same event as a drag.
    return R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "UiRect"}],
      "children": [{"name": "Slider", "components": [{"type": "UiRect"}, {"type": "UiImage"},
        {"type": "UiSlider", "fields": {"value": )" +
           std::to_string(value) + R"(, "onValueChanged": [
          {"target": "Canvas/Slider:SensitivitySlider", "operation": "ChangeSlider"}]}},
        {"type": "SensitivitySlider", "fields": {"Sensitivity": "."}}]}]}]})";
}

TEST_F(MusicToggleTest, TheSensitivitySliderSettlesOnItsStartingValueEachTimeItStarts) {
    struct Case {
        float sceneValue;
        int newbie;
        float slider, stored;
    };
    // Away from 0.15 the slider reports 0.15; at 0.15 it reports nothing and "sens" takes the
    // last seen value, 0.5, which a returning player ("Newbie" 1) sees on the slider.
    for (Case c : {Case{0.25f, 0, 0.15f, 0.15f}, Case{0.15f, 1, 0.5f, 0.5f},
                   Case{0.15f, 0, 0.15f, 0.5f}}) {
        // Written anew for each case because the settings outlive the loaded scene, and a reported
        // change sets this key to 1.
        keys::Newbie.write(engine.settings(), c.newbie);
        ASSERT_NE(load(sliderScene(c.sceneValue)), nullptr);
        frames(1, kFrame);
        SCOPED_TRACE(c.sceneValue);
        EXPECT_FLOAT_EQ(get<UiSlider>("Canvas/Slider").value(), c.slider);
        EXPECT_FLOAT_EQ(keys::sens.read(engine.settings()), c.stored);
    }
    // Judges the third case alone: it wrote 0 and the slider already stood at 0.15, so a 1 here
    // would mean that an event had fired.
    EXPECT_EQ(keys::Newbie.read(engine.settings()), 0) << "no change reported in the last case";
}

TEST_F(MusicToggleTest, DraggingTheSensitivitySliderStoresTheValueAndMarksItUsed) {
    // Starting at 0.15 means that the start reports no change, so the 1 in "Newbie" at the end
    // comes from the drag.
    ASSERT_NE(load(sliderScene(0.15f)), nullptr);
    frames(1, kFrame);
    get<UiSlider>("Canvas/Slider").userSetValue(0.8f);
    EXPECT_FLOAT_EQ(keys::sens.read(engine.settings()), 0.8f);
    EXPECT_FLOAT_EQ(get<SensitivitySlider>("Canvas/Slider").Slidervalue, 0.8f);
    EXPECT_EQ(keys::Newbie.read(engine.settings()), 1);
}

} // namespace
} // namespace nl
