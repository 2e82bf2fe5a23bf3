// The menu scene's states and its way into the intro, through real presses on its buttons.
#include "game/menus/MainMenu.h"
#include "game/menus/Scenes.h"
#include "game/menus/SettingsKeys.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/GraphicsQuality.h"
#include "tests/support/MenuScene.h"

namespace nl {
namespace {

// Every test begins on a freshly opened menu scene. MenuScene supplies the engine, the clicks and
// the lookups, so the bodies can call them without a prefix.
class MainMenuTest : public test::MenuScene, public ::testing::Test {
  protected:
    void SetUp() override { open(scenes::Menu); }

    // Each of `paths` under Canvas/ or Setup/ is shown (true) or hidden.
    void expectShown(std::initializer_list<const char*> paths, bool on) {
        // The check is not fatal, so one run reports every path in the wrong state.
        for (const char* p : paths)
            EXPECT_EQ(shown(p), on) << p;
    }
    // The logo button stays visible on the setup screen, so the test for Play cannot expect this
    // whole list to be hidden and names the other three itself.
    static constexpr std::initializer_list<const char*> kTitle = {
        "Canvas/Playbtn", "Canvas/Quitbtn", "Canvas/LogoBtn", "Canvas/Credits"};
    static constexpr std::initializer_list<const char*> kSetup = {
        "Setup/Toggles", "Canvas/BackBtn", "Canvas/GOBUTTON", "Setup/QualityToggles",
        "Setup/EnemiesToggles"};
};

TEST_F(MainMenuTest, StartsOnTheTitleAtMediumQualityAndMarksTheFirstRun) {
    expectShown(kTitle, true);
    expectShown(kSetup, false);
    expectShown({"Canvas/Korvex", "Canvas/LoadingText", "Canvas/CreditMenu"}, false);
    // Nothing has been stored yet, so level 1 is what the menu applies by default.
    EXPECT_EQ(services.quality.qualityLevel(), 1);
    EXPECT_EQ(logged("debug: I'M NEW!!!"), 1);
    EXPECT_EQ(keys::Newbie.read(engine.settings()), 0);
}

TEST_F(MainMenuTest, PlayOpensTheSetupScreenAndBackReturnsToTheTitle) {
    click("Canvas/Playbtn");
    expectShown(kSetup, true);
    expectShown({"Canvas/Playbtn", "Canvas/Quitbtn", "Canvas/Credits"}, false);
    EXPECT_TRUE(shown("Canvas/LogoBtn"));
    EXPECT_EQ(get<Animator>("Logo").currentState(), "testanim");
    EXPECT_TRUE(get<SoundSource>("Menu/Click").isPlaying()) << "the press clicks";

    click("Canvas/BackBtn");
    expectShown(kTitle, true);
    expectShown(kSetup, false);
    EXPECT_EQ(get<Animator>("Logo").currentState(), "testanim2");
}

TEST_F(MainMenuTest, CreditsCanBeOpenedAgainAfterReturning) {
    // The second round fails if closing the credits leaves a panel or a title button in the wrong
    // state.
    for (int round = 0; round < 2; ++round) {
        click("Canvas/Credits");
        expectShown({"Canvas/Korvex", "Canvas/CreditMenu"}, true);
        expectShown(kTitle, false);
        click("Canvas/CreditMenu/BackButton");
        expectShown({"Canvas/Korvex", "Canvas/CreditMenu"}, false);
        expectShown(kTitle, true);
    }
}

TEST_F(MainMenuTest, GoShowsTheLoadingTextAndLoadsTheIntroExactlyTwoSecondsLater) {
    click("Canvas/Playbtn");
    click("Canvas/GOBUTTON");
    EXPECT_TRUE(shown("Canvas/LoadingText"));
    expectShown(kTitle, false);
    // Spelt out instead of using kSetup, because that list also holds the GO button, about which
    // nothing is claimed here.
    expectShown({"Setup/Toggles", "Canvas/BackBtn", "Setup/QualityToggles", "Setup/EnemiesToggles",
                 "Canvas/Korvex"},
                false);
    // The two runs bracket the delay: at 1.9 s the menu must still be there, and at 2.05 s the
    // intro must have replaced it.
    run(1.9f);
    // Fatal on purpose, since the next line looks up an object of the menu scene.
    ASSERT_TRUE(has("Menu")) << "still the menu before 2 s";
    EXPECT_TRUE(shown("Canvas/LoadingText"));
    run(0.15f);
    EXPECT_FALSE(has("Menu"));
    EXPECT_TRUE(has("Intro")) << "the intro scene replaced the menu";
}

TEST_F(MainMenuTest, QuitWritesItsDebugLineAndQuits) {
    // Establishes that no quit is pending, so the true value at the end comes from the click.
    EXPECT_FALSE(engine.quitRequested());
    click("Canvas/Quitbtn");
    EXPECT_EQ(logged("debug: QUIT!"), 1);
    EXPECT_TRUE(engine.quitRequested());
}

} // namespace
} // namespace nl
