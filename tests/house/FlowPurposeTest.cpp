// The house's days as a player lives them: a catch costs a day and the player wakes again in a
// shut house, the stored choices shape the house, every morning opens the same way, the fifth
// loss ends the game, and the pause freezes it.
#include "game/flow/DayReset.h"
#include "game/items/Door.h"
#include "game/items/DoorInteraction.h"
#include "game/items/Drawers.h"
#include "game/items/DrawersInteraction.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavObstacle.h"
#include "tests/support/HouseRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace nl {
namespace {

using test::HouseRun;

float degreesApart(Quat a, Quat b) {
    return glm::degrees(2 * std::acos(std::min(1.f, std::abs(glm::dot(a, b)))));
}

TEST(FlowPurpose, ACatchCostsADayAndThePlayerWakesInBedroomOneWithTheNewDaysTitle) {
    HouseRun house;
    house.wake();
    house.caughtByMuldra();
    ASSERT_EQ(house.days().DaysCounter, 2.f);
    EXPECT_TRUE(house.days().Day2);
    house.frames(1, HouseRun::kFrame);
    EXPECT_TRUE(house.shown("EnemyOverlay/JumpscareTint")) << "the transition overlay covers the catch";
    EXPECT_FALSE(house.shown("Canvas/Joystick"));
    EXPECT_FALSE(house.shown("Canvas/SettingsButton"));

    house.run(10.5f);
    const Vec3 start = house.at("SpawnPoints/PlayerStart").position();
    EXPECT_LT(glm::distance(house.at("Player").position(), start), 0.3f);
    EXPECT_TRUE(house.shown("Opening/Overlay/Titles/Day2"));
    EXPECT_TRUE(house.shown("Opening/StartCamera")) << "the opening camera plays again";
    EXPECT_FALSE(house.shown("EnemyOverlay/JumpscareTint"));
    EXPECT_FALSE(house.controller().canMove);

    house.run(8.5f);
    EXPECT_TRUE(house.controller().canMove);
    EXPECT_TRUE(house.shown("Canvas/Joystick"));
    EXPECT_TRUE(house.shown("Player/Head/Eyes/Camera"));
    EXPECT_EQ(house.days().DaysCounter, 2.f) << "a morning costs nothing more";
}

// Half the doors, drawers and locker flaps of the house left open (door 4 with the old key in
// hand), the other half shut: when the next morning comes every one is shut, its leaf where it
// was when the house was built, its open flag cleared (one press opens it again) and no
// obstacle left keeping the enemies away.
TEST(FlowPurpose, AfterTheMorningResetEveryDoorDrawerAndFlapIsShut) {
    HouseRun house;
    house.open(scenes::House);
    std::vector<Door*> doors;
    std::vector<Quat> shut;
    for (int n = 1; n <= DoorInteraction::kDoorCount; ++n) {
        const std::string door = "Doors/Door" + std::to_string(n);
        doors.push_back(&house.get<Door>(door));
        shut.push_back(house.at(door + "/Hinge").rotation());
    }
    std::vector<Drawers*> drawers;
    for (SceneObject* o : house.at("Drawers").children())
        if (Drawers* d = o->get<Drawers>())
            drawers.push_back(d);
    ASSERT_EQ(drawers.size(), size_t(DrawersInteraction::kDrawerCount));
    house.run(9);

    house.hand().HasOldKey = true;
    auto& doorProbe = house.get<DoorInteraction>("Player");
    auto& drawerProbe = house.get<DrawersInteraction>("Player");
    // The enemies on their rounds open doors too: each is set to the state the test wants.
    for (int n = 1; n <= DoorInteraction::kDoorCount; ++n)
        if (doors[n - 1]->doorOpen != (n % 2 == 1 || n == 4))
            n == 4 ? doorProbe.Door4() : doorProbe.press(n);
    for (int i = 0; i < DrawersInteraction::kDrawerCount; i += 2)
        drawerProbe.press(i);
    house.run(2);

    house.caughtByMuldra();
    ASSERT_EQ(house.days().DaysCounter, 2.f);
    // Past the reset's second half, before the enemies walk their rounds again.
    house.run(13.2f);
    for (size_t i = 0; i < doors.size(); ++i) {
        SCOPED_TRACE(doors[i]->object().path());
        EXPECT_FALSE(doors[i]->doorOpen);
        EXPECT_LT(degreesApart(house.at(doors[i]->object().path() + "/Hinge").rotation(), shut[i]), 1.f);
        EXPECT_FALSE(doors[i]->object().get<NavObstacle>()->enabled());
    }
    for (Drawers* d : drawers) {
        EXPECT_FALSE(d->DrawerOpen) << d->object().path();
        EXPECT_EQ(d->DrawerAnim->currentState(), "Close") << d->object().path();
    }
}

} // namespace
} // namespace nl
