// The car stays the way out after a lost day: the morning switches the car's own controls off
// with the player out of it, and sitting in the car offers the escape button again.
#include "game/flow/DaysManager.h"
#include "game/player/HidePlayer.h"
#include "platform/core/Scene.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

TEST(CarAfterLostDayTest, SittingInTheCarOffersTheEscapeButtonOnEveryDay) {
    test::GameFixture game;
    Scene& house = game.loadHouse();
    const auto run = [&](float seconds) {
        for (float t = 0; t < seconds; t += 1.f / 60.f)
            game.engine.frame(1.f / 60.f);
    };
    HidePlayer* car = house.findPath("Puzzles/Garage/Platform/Car/HideSpot")->get<HidePlayer>();
    const SceneObject* escape = house.findPath("PuzzleCanvas/InCar/EscapeButton");
    ASSERT_TRUE(car && escape);
    run(10);
    for (int day = 1; day <= 3; ++day) {
        car->Hide();
        run(0.5f);
        EXPECT_TRUE(escape->activeInHierarchy()) << "day " << day;
        car->UnHide();
        house.findPath("Days")->get<DaysManager>()->startSequence("newDay");
        run(20);
        EXPECT_FALSE(escape->activeInHierarchy()) << "the morning of day " << day + 1;
    }
}

} // namespace
} // namespace nl
