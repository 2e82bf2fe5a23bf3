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
constexpr const char* kSlider = "Setup/QualityToggles/Sensitivity";

class MusicToggleTest : public test::MenuScene, public ::testing::Test {
  protected:
    int music() { return keys::Music.read(engine.settings()); }
    // Looks the source up on each call, because opening a scene replaces the objects and a kept
    // pointer would go stale.
    bool playing() { return get<SoundSource>("MenuMusic").isPlaying(); }
};

// Opening the setup screen shows what the player chose before and keeps it.
TEST_F(MusicToggleTest, OpeningTheSetupShowsAndKeepsTheStoredMusicAndLookSpeed) {
    struct Case {
        int music; // -1: never written
        float sens; // < 0: never written
        bool on;
        float shown;
    };
    // The first open finds nothing stored; the later ones find the player's choices.
    for (Case c : {Case{-1, -1, true, 0.15f}, Case{0, 0.6f, false, 0.6f}, Case{1, 0.9f, true, 0.9f}}) {
        SCOPED_TRACE(c.music);
        if (c.music >= 0)
            keys::Music.write(engine.settings(), c.music);
        if (c.sens >= 0)
            keys::sens.write(engine.settings(), c.sens);
        open(scenes::Menu);
        EXPECT_FALSE(playing()) << "the title is quiet until the settings show";
        click("Canvas/Playbtn");
        EXPECT_EQ(get<UiToggle>(kMusic).isOn(), c.on);
        EXPECT_EQ(playing(), c.on);
        EXPECT_EQ(music(), c.on ? 1 : 0);
        EXPECT_FLOAT_EQ(get<UiSlider>(kSlider).value(), c.shown);
        EXPECT_FLOAT_EQ(keys::sens.read(engine.settings()), c.shown);
    }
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

TEST_F(MusicToggleTest, DraggingTheSensitivitySliderStoresTheValueAndMarksItUsed) {
    open(scenes::Menu);
    click("Canvas/Playbtn");
    get<UiSlider>(kSlider).userSetValue(0.8f);
    EXPECT_FLOAT_EQ(keys::sens.read(engine.settings()), 0.8f);
    EXPECT_FLOAT_EQ(get<SensitivitySlider>(kSlider).Slidervalue, 0.8f);
    EXPECT_EQ(keys::Newbie.read(engine.settings()), 1);
}

} // namespace
} // namespace nl
