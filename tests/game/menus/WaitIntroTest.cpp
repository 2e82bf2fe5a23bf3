// WaitIntro's timer, and the end screens' two buttons back to the menu (Gotoscene and Load).
#include "game/menus/Load.h"
#include "game/menus/Scenes.h"
#include "game/menus/WaitIntro.h"
#include "tests/support/MenuScene.h"

namespace nl {
namespace {

class WaitIntroTest : public test::MenuScene, public ::testing::Test {};

TEST_F(WaitIntroTest, LoadsItsSceneInTheFirstFramePastTheDelayNotAtIt) {
    ASSERT_NE(load(R"({"objects": [{"name": "Timer", "components": [
        {"type": "WaitIntro", "fields": {"delayBeforeLoading": 10, "sceneNameToLoad": "house"}}]}]})"),
              nullptr);
    frames(160, 0.0625f); // exact in binary: the sum is 10 with no rounding
    ASSERT_TRUE(has("Timer")) << "10 s exactly is not past the delay";
    EXPECT_FLOAT_EQ(get<WaitIntro>("Timer").timeElapsed, 10.f);
    frames(1, 0.0625f);
    EXPECT_TRUE(has("House"));
}

TEST_F(WaitIntroTest, AnUnknownSceneNameIsReportedAndTheTimerKeepsAsking) {
    ASSERT_NE(load(R"({"objects": [{"name": "Timer", "components": [
        {"type": "WaitIntro", "fields": {"delayBeforeLoading": 0, "sceneNameToLoad": "attic"}}]}]})"),
              nullptr);
    frames(3, kFrame);
    EXPECT_TRUE(has("Timer"));
    EXPECT_GE(logged("no scene registered as \"attic\""), 2);
}

TEST_F(WaitIntroTest, TheEndScreensMenuButtonAndLoadBothLoadTheMenu) {
    open(scenes::House);
    click("EndScreen/MenuButton"); // the end screens' button template, pressed
    frames(1, kFrame);
    EXPECT_TRUE(has("Menu"));

    open(scenes::House);
    at("EndScreen/Load").get<Load>()->LoadScene();
    frames(1, kFrame);
    EXPECT_TRUE(has("Menu"));
}

} // namespace
} // namespace nl
