// The shotgun in the house: a shot knocks out the chaser it reaches and leaves its limp body,
// the gun is ready again 5 seconds later, a shot knocks the item panel's plate off, and an
// explosion that reaches the player costs a day.
#include "platform/physics/PhysicsBody.h"
#include "tests/support/HouseRun.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

using test::HouseRun;

TEST(WeaponPurpose, AShotKnocksOutTheChaserItReachesAndTheGunIsReadyFiveSecondsLater) {
    HouseRun house({1, 1, 0, 0}); // Muldra alone
    house.wake();
    house.hand().pick(Interact::Shotgun);
    ASSERT_TRUE(house.shown("Canvas/ShootButtons/Shotgun/CanShootButton"));
    // Down the corridor from her, just released at its east end.
    SceneObject& muldra = house.at("Enemies/Muldra");
    const Vec3 at = muldra.position();
    house.lookAt(at + Vec3(0, 1.1f, 0), at + Vec3(-6, HouseRun::kEyeHeight, 0));
    house.click("Canvas/ShootButtons/Shotgun/CanShootButton");
    EXPECT_FALSE(house.shown("Canvas/ShootButtons/Shotgun/CanShootButton"));
    EXPECT_TRUE(house.shown("Canvas/ShootButtons/Shotgun/CantShootButton"));
    for (int i = 0; i < 40 && muldra.activeSelf(); ++i)
        house.frames(1, HouseRun::kFrame);
    EXPECT_FALSE(muldra.activeSelf()) << "knocked out";
    const SceneObject* limp = house.current().find("ragdollmuldra(Clone)");
    ASSERT_NE(limp, nullptr);
    EXPECT_LT(glm::distance(limp->position(), at), 6.f);
    EXPECT_TRUE(house.shown("Canvas/KnockOutCountdown/Muldra"));
    EXPECT_EQ(house.days().DaysCounter, 1.f);
    house.run(5);
    EXPECT_TRUE(house.shown("Canvas/ShootButtons/Shotgun/CanShootButton"));
}

TEST(WeaponPurpose, AShotKnocksTheItemPanelsPlateOff) {
    HouseRun house({4, 0, 0, 0});
    house.wake();
    house.hand().pick(Interact::Shotgun);
    house.lookAt("Puzzles/ItemPanel/Panel", {0, 3});
    house.click("Canvas/ShootButtons/Shotgun/CanShootButton");
    house.run(1);
    EXPECT_FALSE(house.get<PhysicsBody>("Puzzles/ItemPanel/Panel").isKinematic);
}

// An explosion where the player stands ends the day like a catch.
TEST(WeaponPurpose, AnExplosionAtThePlayerCostsADay) {
    HouseRun house({4, 0, 0, 0});
    house.wake();
    const SceneObject* explosion = house.current().findTemplate("CosmicExplosion");
    ASSERT_NE(explosion, nullptr);
    house.current().spawn(*explosion, house.at("Player").position() + Vec3(0, 1, 0.5f), Quat(1, 0, 0, 0));
    house.frames(3, HouseRun::kFrame);
    EXPECT_EQ(house.days().DaysCounter, 2.f);
    EXPECT_FALSE(house.shown("Canvas/Joystick"));
    house.run(19);
    EXPECT_TRUE(house.controller().canMove);
    EXPECT_TRUE(house.shown("Player"));
    EXPECT_TRUE(house.shown("Player/Head/Eyes/Camera"));
    EXPECT_EQ(house.days().DaysCounter, 2.f);
}

} // namespace
} // namespace nl
