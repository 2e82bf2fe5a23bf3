/*
 * Checks the component that carries touch input to the character controller: the stick's
 * InputDirection goes to RunAxis and the look area's TouchDist to LookAxis. The sources and the
 * controller are real components whose public fields are set and read directly, without simulated
 * touches.
 */
#include "game/player/MobileInput.h"
#include "game/player/CharacterControl.h"
#include "game/player/FixedTouchField.h"
#include "game/player/JoyStick.h"
#include "tests/support/GameFixture.h"

namespace nl::test {
namespace {

const char* kRouterScene = R"({"objects": [
  {"name": "Stick", "components": [{"type": "JoyStick"}]},
  {"name": "Look", "components": [{"type": "FixedTouchField"}]},
  {"name": "Player", "components": [
     {"type": "CharacterControl"},
     {"type": "MobileInput", "fields": {"joyStick": "Stick", "TouchField": "Look"}}]}
]})";

TEST(MobileInput, CopiesBothAxesEveryFrameAndKeepsThemWhileDisabled) {
    GameFixture g;
    Scene* s = g.load(kRouterScene);
    ASSERT_NE(s, nullptr);
    g.frames(1);
    auto& stick = *s->find("Stick")->get<JoyStick>();
    auto& look = *s->find("Look")->get<FixedTouchField>();
    auto& control = *s->find("Player")->get<CharacterControl>();
    stick.InputDirection = Vec3(0.25f, -0.5f, 0);
    look.Pressed = false;
    look.TouchDist = Vec2(7, 3);
    // Calling update() directly runs the router alone, so the stick and look field get no frame in
    // which to replace the planted values.
    s->find("Player")->get<MobileInput>()->update();
    EXPECT_EQ(Vec2(control.RunAxis), Vec2(0.25f, -0.5f));
    EXPECT_EQ(Vec2(control.LookAxis), Vec2(7, 3));

    s->find("Player")->get<MobileInput>()->setEnabled(false);
    // A new stick value followed by a whole frame would show up in RunAxis if the disabled
    // component still copied.
    stick.InputDirection = Vec3(1, 0, 0);
    g.frames(1);
    EXPECT_EQ(Vec2(control.RunAxis), Vec2(0.25f, -0.5f));
}

TEST(MobileInput, WithoutAControllerOnItsObjectNothingIsWrittenAndNothingCrashes) {
    GameFixture g;
    Scene* s = g.load(R"({"objects": [
      {"name": "Stick", "components": [{"type": "JoyStick"}]},
      {"name": "Router", "components": [{"type": "MobileInput", "fields": {"joyStick": "Stick"}}]}]})");
    ASSERT_NE(s, nullptr);
    g.frames(3);
    // Three frames ran but the message is logged once, not once per frame.
    EXPECT_EQ(g.logged("reference 'CharacterControl' is not set"), 1);
}

} // namespace
} // namespace nl::test
