/*
 * Sends the Walker from the lure scene across the navigation mesh into a door's trigger and
 * watches what follows on that door: its open flag, obstacle, animation and the Blocker volume.
 * LureRoom loads a fresh scene for each test, and walkThroughDoor1 brings it to the frame in which
 * Open is first seen true. Later frame counts run from that frame, at 50 frames a second.
 */
#include "game/enemies/EnemyOpenDoor.h"
#include "game/items/Door.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/Colliders.h"
#include "tests/game/enemies/LureScene.h"

namespace nl::test {
namespace {

struct EnemyDoors : LureRoom {
    EnemyOpenDoor& door1() { return *object("Door1")->get<EnemyOpenDoor>(); }
    Animator& door1Anim() { return *object("Door1")->get<Animator>(); }
    /// Frames until `done` holds, at most `limit`; returns the frames run.
    template <class F> int until(F done, int limit) {
        int n = 0;
        // The condition is tested before each step, so one that already holds runs no frame; at
        // the limit the loop just ends, and callers check the condition again themselves.
        while (!done() && n < limit) {
            g.frames(1);
            ++n;
        }
        return n;
    }
    void walkThroughDoor1() {
        object("Walker")->get<NavAgent>()->setDestination(Vec3(4, 0, 14));
        // The walk from z = 6 to the trigger at z = 10 takes a little over a second at speed 3;
        // 250 frames allow five.
        until([&] { return door1().Open; }, 250);
    }
};

TEST_F(EnemyDoors, ADoorStartsClosedWithItsObstacleOff) {
    EXPECT_FALSE(object("Door1")->get<Door>()->doorOpen);
    EXPECT_FALSE(object("Door1")->get<NavObstacle>()->enabled());
    EXPECT_FALSE(door1().Open);
}

TEST_F(EnemyDoors, AnEnemyWalkingIntoAClosedDoorOpensItForASecond) {
    walkThroughDoor1();
    ASSERT_TRUE(door1().Open);
    EXPECT_TRUE(object("Door1")->get<Door>()->doorOpen);
    EXPECT_TRUE(object("Door1")->get<NavObstacle>()->enabled());
    g.frames(1);
    EXPECT_EQ(door1Anim().currentState(), "Open");
    EXPECT_FALSE(object("Door2")->get<Door>()->doorOpen);
    // With the frame above this makes 48 frames, or 0.96 s; three more reach 1.02 s, just past the
    // second.
    g.frames(47);
    EXPECT_TRUE(door1().Open);
    g.frames(3);
    EXPECT_FALSE(door1().Open);
    EXPECT_TRUE(object("Door1")->get<Door>()->doorOpen) << "enemies never close doors";
}

TEST_F(EnemyDoors, WalkingIntoAnOpenDoorRestartsItsOpening) {
    walkThroughDoor1();
    g.frames(40);
    // The clip must be well advanced first, so that a time below 0.2 further down can only come
    // from a restart.
    ASSERT_GT(door1Anim().stateTime(), 0.5f);
    object("Walker")->get<NavAgent>()->setDestination(Vec3(4, 0, 6));
    until([&] { return door1Anim().stateTime() < 0.2f; }, 150);
    EXPECT_LT(door1Anim().stateTime(), 0.2f);
    EXPECT_TRUE(door1().Open);
}

TEST_F(EnemyDoors, OnlyADoorActivatorOpensTheDoor) {
    object("Player")->setPosition(object("Door1")->position());
    g.frames(5);
    EXPECT_FALSE(door1().Open);
    EXPECT_FALSE(object("Door1")->get<Door>()->doorOpen);
}

TEST_F(EnemyDoors, TheVolumeIsOffForThreeSecondsFromTheFirstFrameOfAnOpening) {
    walkThroughDoor1();
    g.frames(1);
    EXPECT_FALSE(object("Blocker")->get<BoxCollider>()->enabled());
    // The ten frames after these reach 3.1 s, so the two checks bracket the three-second mark.
    g.frames(145); // 2.9 s after the first frame
    EXPECT_FALSE(object("Blocker")->get<BoxCollider>()->enabled());
    g.frames(10);
    EXPECT_TRUE(object("Blocker")->get<BoxCollider>()->enabled());
}

} // namespace
} // namespace nl::test
