// The house's world: the item layouts take turns from game to game, what falls out of the house
// comes back to bedroom 1, a knocked-over vase is put back, the ambience follows the player in
// and out (inside only from the second day), the sky turns and the wall picture falls when shot.
#include "platform/audio/SoundSource.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/RenderWorld.h"
#include "tests/support/HouseRun.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

using test::HouseRun;

constexpr test::Choices kAlone{4, 0, 0, 0};

std::vector<int> layoutsOn(HouseRun& house) {
    std::vector<int> on;
    const auto& layouts = house.at("Items/Layouts").children();
    for (size_t i = 0; i < layouts.size(); ++i)
        if (layouts[i]->activeSelf())
            on.push_back(int(i) + 1);
    return on;
}

TEST(WorldPurpose, EachGameLaysOutTheNextOfTheFiveItemLayouts) {
    HouseRun house({4, 0, 0, 0, 3});
    for (int layout : {3, 4, 5, 1, 2, 3}) {
        house.open(scenes::House);
        EXPECT_EQ(layoutsOn(house), std::vector<int>{layout});
    }
}

// A dropped tool that falls out of the house lands back in bedroom 1, and the layout's tools with it.
TEST(WorldPurpose, WhatFallsOutOfTheHouseComesBackToBedroomOne) {
    HouseRun house(kAlone);
    house.wake();
    house.hand().pick(Interact::Battery);
    house.hand().DropBattery();
    SceneObject* dropped = house.current().find("BatteryObj(Clone)");
    ASSERT_NE(dropped, nullptr);
    dropped->setPosition({20, -3, 15});
    house.run(1);
    const Vec3 recovery = house.at("SpawnPoints/RecoveryPoint").position();
    EXPECT_LT(glm::distance(dropped->position(), recovery), 1.f);
    EXPECT_GT(dropped->position().y, 0.f);
    EXPECT_LT(glm::distance(house.at(house.lying("KeyObj")).position(), recovery), 1.f);
}

TEST(WorldPurpose, AVaseThePlayerSetsLooseIsBackInItsPlaceFifteenSecondsLater) {
    HouseRun house(kAlone);
    house.wake();
    SceneObject& vase = house.at("Vase");
    const Vec3 rest = vase.position();
    house.at("Player").setPosition({rest.x, 0.05f, rest.z - 0.5f}); // walked up to the hall cabinet
    house.frames(3, HouseRun::kFrame);
    EXPECT_FALSE(house.get<PhysicsBody>("Vase").isKinematic) << "it tips over";
    EXPECT_TRUE(house.get<SoundSource>("Vase").isPlaying());
    house.at("Player").setPosition(house.at("SpawnPoints/PlayerStart").position());
    house.get<PhysicsBody>("Vase").addImpulse({0, 0.5f, -1}); // off the cabinet
    house.run(2);
    EXPECT_GT(glm::distance(vase.position(), rest), 0.3f);
    house.run(14);
    EXPECT_LT(glm::distance(vase.position(), rest), 0.01f);
    EXPECT_TRUE(house.get<PhysicsBody>("Vase").isKinematic);
}

// The yard's wind outside, the room tone inside; from the second morning on only the room tone.
TEST(WorldPurpose, TheAmbienceFollowsThePlayerOutAndInUntilTheSecondDay) {
    HouseRun house(kAlone);
    house.wake();
    const SoundSource& inside = house.get<SoundSource>("Ambience/InsideBed");
    const SoundSource& outside = house.get<SoundSource>("Ambience/OutsideBed");
    const auto walkTo = [&](Vec3 to) {
        house.at("Player").setPosition(to);
        house.frames(3, HouseRun::kFrame);
    };
    walkTo({20, 0.05f, 3}); // the south lawn
    EXPECT_EQ(outside.volume(), 1.f);
    EXPECT_EQ(inside.volume(), 0.f);
    walkTo({17, 0.05f, 18.25f}); // the corridor
    EXPECT_EQ(inside.volume(), 1.f);
    EXPECT_EQ(outside.volume(), 0.f);

    house.controller().DeadPlayer();
    house.run(19);
    ASSERT_EQ(house.days().DaysCounter, 2.f);
    walkTo({20, 0.05f, 3});
    EXPECT_EQ(inside.volume(), 1.f);
    EXPECT_EQ(outside.volume(), 0.f);
}

TEST(WorldPurpose, TheSkyTurnsAndTheWallPictureFallsWhenShot) {
    HouseRun house(kAlone);
    house.wake();
    const RenderWorld& render = *house.current().system<RenderWorld>();
    const float before = render.skyFloat("_Rotation");
    house.run(2);
    EXPECT_GT(render.skyFloat("_Rotation"), before);

    SceneObject& picture = house.at("WallPicture");
    EXPECT_GT(house.at("WallPicture/PictureFace").position().x, picture.position().x) << "it faces the room";
    const SceneObject* explosion = house.current().findTemplate("CosmicExplosion");
    ASSERT_NE(explosion, nullptr);
    house.current().spawn(*explosion, picture.position() + Vec3(0.6f, 0, 0), Quat(1, 0, 0, 0));
    house.frames(2, HouseRun::kFrame);
    EXPECT_FALSE(house.get<PhysicsBody>("WallPicture").isKinematic);
    EXPECT_TRUE(house.get<SoundSource>("WallPicture").isPlaying());
    const float hung = picture.position().y;
    house.run(1);
    EXPECT_LT(picture.position().y, hung - 0.5f) << "it falls to the floor";
}

} // namespace
} // namespace nl
