// The player in the house: the stick walks them as far as it is pushed and the look area turns
// the view, the posture buttons crouch and stand, the beds hide them from every enemy, and the
// crawl holes and the inside/outside tracker know where they are. No chaser takes part.
#include "game/enemies/Grandpa.h"
#include "game/enemies/NOS.h"
#include "game/player/CrouchBlock.h"
#include "game/player/PITIO.h"
#include "platform/ui/UiRect.h"
#include "tests/support/HouseRun.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

using test::HouseRun;

constexpr test::Choices kAlone{4, 0, 0, 0};

Vec2 centre(HouseRun& house, std::string_view path) {
    const UiBox box = house.get<UiRect>(path).screenBox();
    return box.min + box.size * 0.5f;
}

/// Degrees the view turns for a mouse drag of `pixels` across the look area, a few frames long.
float turnedByDrag(HouseRun& house, float pixels) {
    const float yaw = house.at("Player").eulerAngles().y;
    const Vec2 look = centre(house, "Canvas/TouchScreen") + Vec2(200, 0);
    house.input().pointerDown(Input::kMouseLeft, look);
    house.frames(1, HouseRun::kFrame);
    for (int i = 1; i <= 5; ++i) {
        house.input().pointerMove(Input::kMouseLeft, look + Vec2(pixels * i / 5, 0));
        house.frames(1, HouseRun::kFrame);
    }
    house.input().pointerUp(Input::kMouseLeft, look + Vec2(pixels, 0));
    house.frames(1, HouseRun::kFrame);
    return std::abs(deltaAngle(yaw, house.at("Player").eulerAngles().y));
}

class PlayerPurpose : public ::testing::Test {
  protected:
    void SetUp() override { house.wake(); }

    /// Puts the player in the corridor, facing east along it.
    void inTheCorridor() {
        house.at("Player").setPosition({8, 0.05f, 18.25f});
        house.at("Player").setEulerAngles({0, 90, 0});
        house.frames(3, HouseRun::kFrame);
    }
    /// How far the player walks in one second with the stick pushed forward by `push` of its reach.
    float walked(float push) {
        const UiBox stick = house.get<UiRect>("Canvas/Joystick").screenBox();
        const Vec2 from = centre(house, "Canvas/Joystick");
        const Vec3 start = house.at("Player").position();
        house.input().pointerDown(2, from);
        house.input().pointerMove(2, from + Vec2(0, -push * stick.size.y * 0.5f));
        house.run(1);
        house.input().pointerUp(2, from);
        house.frames(1, HouseRun::kFrame);
        const Vec3 end = house.at("Player").position();
        return glm::distance(Vec2(start.x, start.z), Vec2(end.x, end.z));
    }

    HouseRun house{kAlone};
};

TEST_F(PlayerPurpose, TheStickWalksThePlayerAsFarAsItIsPushedAndTheLookAreaTurnsTheView) {
    inTheCorridor();
    const float full = walked(1);
    EXPECT_GT(full, 2.f);
    inTheCorridor();
    EXPECT_NEAR(walked(0.5f), full / 2, full * 0.15f) << "no dead zone, no run threshold";
    EXPECT_FALSE(house.shown("Player/Footsteps")) << "the steps stop with the stick";

    EXPECT_GT(turnedByDrag(house, 100), 5.f);
}

// The look speed stored on the setup screen turns the view from the first morning on: it was
// read only when the game came back from a pause, so the setup screen's slider did nothing at
// first.
TEST(PlayerLookSpeed, TheStoredLookSpeedTurnsTheViewFromTheFirstMorning) {
    const auto turned = [](float lookSpeed) {
        HouseRun house{kAlone};
        keys::sens.write(house.engine.settings(), lookSpeed);
        house.wake();
        return turnedByDrag(house, 20);
    };
    const float slow = turned(0.1f), fast = turned(0.6f);
    EXPECT_NEAR(fast / slow, 6.f, 0.6f) << slow << " and " << fast << " degrees";
}

TEST_F(PlayerPurpose, TheCrouchButtonLowersAndSlowsThePlayerAndStandUndoesIt) {
    inTheCorridor();
    const float eye = house.at(HouseRun::kEye).position().y;
    const float standing = walked(1);
    house.click("Canvas/CrouchStandController/CrouchButton");
    house.run(1);
    inTheCorridor();
    EXPECT_LT(house.at(HouseRun::kEye).position().y, eye - 0.2f);
    EXPECT_LT(walked(1), standing * 0.8f);
    ASSERT_TRUE(house.shown("Canvas/CrouchStandController/StandButton"));
    EXPECT_FALSE(house.shown("Canvas/CrouchStandController/CrouchButton"));
    house.click("Canvas/CrouchStandController/StandButton");
    house.run(1);
    inTheCorridor();
    EXPECT_NEAR(house.at(HouseRun::kEye).position().y, eye, 0.05f);
    EXPECT_GE(walked(1), standing * 0.95f);
    EXPECT_TRUE(house.shown("Canvas/CrouchStandController/CrouchButton"));
}

// Each bed: walking up to it offers HIDE; hidden, the player sees from under the bed, has no
// stick, and every chaser knows; the stop button brings them out again.
TEST_F(PlayerPurpose, EachBedHidesThePlayerFromEveryEnemyUntilTheyComeOut) {
    const struct {
        const char* bed;
        const char* hide;
        const char* stop;
        const char* view;
    } beds[] = {
        {"Hiding/Bed1Hide", "Canvas/HideButtonBed1", "Canvas/StopHideButtonBed1", "Hiding/Bed1Cam"},
        {"Hiding/Bed2Hide", "Canvas/HideButtonBed2", "Canvas/StopHideButtonBed2", "Hiding/Bed2Cam"},
    };
    const auto told = [&] {
        return house.get<Muldra>("Enemies/Muldra").HidingCheck &&
               house.get<Grandpa>("Enemies/Grandpa").HidingCheck &&
               house.get<NOS>("Enemies/NOS").HidingCheck;
    };
    for (const auto& b : beds) {
        SCOPED_TRACE(b.bed);
        const Vec3 bed = house.at(b.bed).position();
        house.at("Player").setPosition({bed.x, 0.05f, bed.z - 0.9f});
        house.frames(3, HouseRun::kFrame);
        ASSERT_TRUE(house.shown(b.hide));
        house.click(b.hide);
        EXPECT_TRUE(house.shown(b.view));
        EXPECT_FALSE(house.shown(HouseRun::kEye));
        EXPECT_FALSE(house.shown("Canvas/Joystick"));
        EXPECT_TRUE(told());
        ASSERT_TRUE(house.shown(b.stop));
        house.click(b.stop);
        EXPECT_FALSE(house.shown(b.view));
        EXPECT_TRUE(house.shown(HouseRun::kEye));
        EXPECT_TRUE(house.shown("Canvas/Joystick"));
        EXPECT_FALSE(told());
    }
}

// A crawl hole takes the stand button away while the player is in it; the tracker tells inside
// from outside as the player goes out by the back door and comes in again; at the fence a
// warning says there is no way out there.
TEST_F(PlayerPurpose, TheCrawlHolesTheTrackerAndTheFenceKnowWhereThePlayerIs) {
    const auto goTo = [&](Vec3 to) {
        house.at("Player").setPosition(to);
        house.frames(3, HouseRun::kFrame);
    };
    goTo({12, 0.05f, 15.8f}); // in the hole between the living room and the kitchen
    EXPECT_TRUE(house.get<CrouchBlock>("CrawlSpaces/Crawl1").Inhole);
    EXPECT_FALSE(house.shown("Canvas/CrouchStandController"));
    goTo({8, 0.05f, 18.25f});
    EXPECT_FALSE(house.get<CrouchBlock>("CrawlSpaces/Crawl1").Inhole);
    EXPECT_TRUE(house.shown("Canvas/CrouchStandController"));

    const PITIO& tracker = house.get<PITIO>("Player");
    EXPECT_TRUE(tracker.Inside);
    goTo({2, 0.05f, 18.25f}); // the yard by the back step
    EXPECT_TRUE(tracker.Outside);
    EXPECT_FALSE(tracker.Inside);
    EXPECT_FALSE(house.shown("Canvas/EdgeWarning"));
    goTo({0.6f, 0.05f, 18.25f}); // at the fence
    EXPECT_TRUE(house.shown("Canvas/EdgeWarning"));
    goTo({2, 0.05f, 18.25f});
    EXPECT_FALSE(house.shown("Canvas/EdgeWarning"));
    goTo({8, 0.05f, 18.25f});
    EXPECT_TRUE(tracker.Inside);
    EXPECT_FALSE(tracker.Outside);
    EXPECT_LT(glm::distance(house.at("HandRig").position(), house.at(HouseRun::kEye).position()),
              0.5f)
        << "the hand rig follows the player's view";
}

} // namespace
} // namespace nl
