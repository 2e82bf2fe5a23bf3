// A shut door offers its button to a player who looks at it, also in the seconds after an enemy
// opened another door somewhere in the house (the door cooldown's volume is not a door's).
#include "game/enemies/EnemyOpenDoor.h"
#include "platform/core/Scene.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

TEST(DoorOfferTest, AShutDoorOffersItsButtonWhileAnEnemyOpensAnotherDoor) {
    test::GameFixture game;
    Scene& house = game.loadHouse();
    const auto run = [&](float seconds) {
        for (float t = 0; t < seconds; t += 1.f / 60.f)
            game.engine.frame(1.f / 60.f);
    };
    run(10); // the opening hands over control
    // In the first bedroom, a step from its shut door, facing it.
    SceneObject* player = house.findPath("Player");
    const SceneObject* button = house.findPath("Canvas/DoorsButtons/Items/DoorButton1");
    ASSERT_TRUE(player && button);
    player->setPosition({7.f, 0.02f, 20.6f});
    player->setRotation(Quat(glm::radians(Vec3(0, 180, 0))));
    run(0.5f);
    ASSERT_TRUE(button->activeInHierarchy()) << "no button at the shut door";
    // An enemy opens the storage door: for a second its opener holds the flag the cooldown reads.
    house.findPath("Puzzles/DoorOpeners/Door3Opener")->get<EnemyOpenDoor>()->Open = true;
    for (int frame = 0; frame < 120; ++frame) {
        run(1.f / 60.f);
        EXPECT_TRUE(button->activeInHierarchy()) << "frame " << frame << " after the other door opened";
    }
}

} // namespace
} // namespace nl
