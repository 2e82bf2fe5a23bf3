// The house's on-screen controls answer the keyboard and the gamepad: each key taps the control
// whose declared role it serves, whatever the control is called.
#include "game/menus/SettingsKeys.h"
#include "game/player/HidePlayer.h"
#include "platform/frontend/DesktopControls.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiRect.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

class HouseKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        keys::Difficulty.write(game.engine.settings(), 4); // Practice: nobody comes
        house = &game.loadHouse();
        input = &house->system<InputSystem>()->input();
        game.frames(500); // the day-1 opening hands over control at 8.6 s
    }
    SceneObject& at(const char* path) const {
        SceneObject* o = house->findPath(path);
        if (!o)
            throw std::runtime_error(std::string("no object ") + path);
        return *o;
    }
    bool press(Action action) {
        const bool pressed = controls.press(*house, *input, action);
        game.frames(2);
        return pressed;
    }

    test::GameFixture game;
    Scene* house = nullptr;
    Input* input = nullptr;
    FingerSlots slots;
    DesktopControls controls{slots};
};

TEST_F(HouseKeysTest, TheHideKeyHidesUnderEachBedAndLeavesAgain) {
    for (const char* bed : {"Hiding/Bed1Hide", "Hiding/Bed2Hide"}) {
        SCOPED_TRACE(bed);
        HidePlayer& place = *at(bed).get<HidePlayer>();
        at("Player").setPosition(at(bed).position() - Vec3(0, 0.9f, 0));
        game.frames(5);
        ASSERT_TRUE(place.hideButton->activeInHierarchy()) << "the bed offers its HIDE button";
        ASSERT_TRUE(press(Action::Hide));
        EXPECT_TRUE(place.hiding);
        ASSERT_TRUE(press(Action::Hide)) << "the same key taps LEAVE";
        EXPECT_FALSE(place.hiding);
        at("Player").setPosition(Vec3(17, 0.1f, 18.25f)); // back to the corridor
        game.frames(5);
    }
}

TEST_F(HouseKeysTest, ThePostureAndPauseKeysReachTheHouseButtons) {
    const struct {
        Action action;
        const char* shownAfter;
    } steps[] = {
        {Action::Posture, "Canvas/CrouchStandController/StandButton"},
        {Action::Posture, "Canvas/CrouchStandController/CrouchButton"},
        {Action::Pause, "Canvas/PauseMenu"},
        {Action::Pause, "Canvas/SettingsButton"},
    };
    for (const auto& s : steps) {
        ASSERT_TRUE(press(s.action)) << s.shownAfter;
        EXPECT_TRUE(at(s.shownAfter).activeInHierarchy()) << s.shownAfter;
    }
}

// Every button of the play screens a key can reach: its own or a group's role names it.
TEST_F(HouseKeysTest, EveryPlayButtonDeclaresTheRoleItServes) {
    const auto& roles = UiRect::roles();
    auto visit = [&](auto& self, const SceneObject& o, const std::string& role) -> void {
        const UiRect* rect = o.get<UiRect>();
        const std::string& own = rect && !rect->role.empty() ? rect->role : role;
        const bool known = std::find(roles.begin(), roles.end(), own) != roles.end();
        EXPECT_TRUE(known || !o.get<UiButton>()) << o.path();
        for (const SceneObject* child : o.children())
            self(self, *child, own);
    };
    for (const char* canvas : {"Canvas", "PuzzleCanvas"}) {
        for (const SceneObject* child : at(canvas).children())
            if (child->name() != "PauseMenu" && child->name() != "SkipButton") // menu screens
                visit(visit, *child, "");
    }
}

// Each movement key, alone or with another, walks the player its way: the keys hold a finger on
// the on-screen stick, and a push straight left once landed on the look area instead.
TEST_F(HouseKeysTest, EachMovementKeyWalksThePlayerItsWay) {
    const struct {
        const char* keys;
        Vec2 move; // x right, y forward
    } cases[] = {
        {"W", {0, 1}},    {"S", {0, -1}},  {"A", {-1, 0}},    {"D", {1, 0}},
        {"W+A", {-1, 1}}, {"W+D", {1, 1}}, {"S+A", {-1, -1}}, {"S+D", {1, -1}},
    };
    SceneObject& player = at("Player");
    for (const auto& c : cases) {
        player.setPosition(Vec3(7, 0.05f, 23)); // bedroom 1's open floor, facing +z
        player.setRotation(Quat(1, 0, 0, 0));
        game.frames(3);
        const Vec3 from = player.position();
        controls.setMove(c.move);
        for (int i = 0; i < 25; ++i) {
            controls.update(*house, *input);
            game.frames(1);
        }
        controls.setMove(Vec2(0));
        controls.update(*house, *input);
        game.frames(1);
        const Vec3 walked = player.position() - from;
        const Vec3 want = glm::normalize(player.right() * c.move.x + player.forward() * c.move.y);
        EXPECT_GT(glm::dot(Vec3(walked.x, 0, walked.z), want), 1.f)
            << c.keys << " walked " << walked.x << "," << walked.z;
    }
}

} // namespace
} // namespace nl
