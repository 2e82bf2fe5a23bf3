/*
 * Tests doors and drawers at three levels: which button the player is offered for what they look
 * at, what a press does to the leaf or box, and how an open door changes an enemy's route. The
 * button tests place the eye at a set distance from a target and run one frame, so that the probes
 * see the new aim before the buttons are read. The press tests call the interaction component,
 * check flags, obstacles and sounds at once, then run frames until the movement is over. The route
 * tests use a small scene of their own.
 */
#include "game/items/Door.h"
#include "game/items/DoorInteraction.h"
#include "game/items/Drawers.h"
#include "game/items/DrawersInteraction.h"
#include "game/items/Interact.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/navigation/NavObstacle.h"
#include "tests/game/items/FurnitureScene.h"
#include "tests/support/GameFixture.h"

namespace nl::test {
namespace {

// At 50 frames a second, the frame counts below read as time: 60 frames are 1.2 s and 100 frames
// are 2 s.
constexpr float kFrame = 1.f / 50.f;

class DoorTest : public ::testing::Test {
  protected:
    // Ends by looking away, so that each test starts with the eye on nothing it could interact
    // with.
    void SetUp() override {
        scene = g.load(kFurnitureScene, kFurnitureFile);
        ASSERT_NE(scene, nullptr);
        doors = scene->findPath("Probes")->get<DoorInteraction>();
        drawers = scene->findPath("Probes")->get<DrawersInteraction>();
        inventory = scene->findPath("Inventory")->get<Interact>();
        lookAway();
    }
    // The target is far outside the rows of furniture, so the probes have nothing to hit.
    void lookAway() { look({500, 0, 0}, 1); }
    // The frame is needed: the buttons change only when the probes run again after the eye has
    // moved.
    void look(Vec3 target, float distance) {
        aimEyeAt(*scene, target, distance);
        g.frames(1, kFrame);
    }
    // The middle of door n's closed leaf, at eye height.
    static Vec3 leaf(int n) { return {4.f * (n - 1) + 0.45f, kFurnitureEye, kDoorRowZ}; }
    // Drawers go by index from 0 and stand 4 units apart, so index 2, named Drawer3, is at x = 8.
    // The point lies 0.2 in front of the row.
    static Vec3 drawerFront(int index) { return {4.f * index, kFurnitureEye, kDrawerRowZ - 0.2f}; }
    bool shown(const std::string& ui) const { return scene->findPath("FurnitureUI/" + ui)->activeSelf(); }
    Door& door(int n) const { return *scene->findPath("Doors/Door" + std::to_string(n))->get<Door>(); }
    Drawers& drawer(int index) const { return *scene->findPath("Drawers/" + drawerName(index))->get<Drawers>(); }
    bool obstacleOn(int n) const {
        return scene->findPath("Doors/Door" + std::to_string(n))->get<NavObstacle>()->enabled();
    }
    bool playing(const std::string& sound) const { return scene->findPath(sound)->get<SoundSource>()->isPlaying(); }
    // The size of the rotation only, so a leaf opening either way gives a positive angle.
    float hingeYaw(int n) const {
        return glm::degrees(glm::angle(scene->findPath("Doors/Door" + std::to_string(n) + "/Hinge")->localRotation()));
    }

    GameFixture g;
    Scene* scene = nullptr;
    DoorInteraction* doors = nullptr;
    DrawersInteraction* drawers = nullptr;
    Interact* inventory = nullptr;
};

// 2.5 and 3.5 units lie on either side of the limit of 3. Checking all twelve buttons for each
// door also shows that the button of the door before has gone.
TEST_F(DoorTest, EachDoorOffersItsOwnButtonWithinThreeUnits) {
    for (int n = 1; n <= 12; ++n) {
        if (n == 4)
            continue; // behind its lock
        look(leaf(n), 2.5f);
        for (int m = 1; m <= 12; ++m)
            EXPECT_EQ(shown("DoorButton" + std::to_string(m)), m == n) << n << " / " << m;
        look(leaf(n), 3.5f);
        EXPECT_FALSE(shown("DoorButton" + std::to_string(n))) << n;
    }
}

// Unlike the doors, a drawer's button stays when the ray falls short at 5.5 units. It goes when
// another drawer is hit, which the inner loop checks on the next round.
TEST_F(DoorTest, EachDrawerAndHatchOffersItsButtonWithinFiveUnitsAndAMissKeepsIt) {
    for (int i = 0; i < 11; ++i) {
        look(drawerFront(i), 4.5f);
        for (int j = 0; j < 11; ++j)
            EXPECT_EQ(shown(kDrawerButtons[j]), i == j) << i << " / " << j;
        look(drawerFront(i), 5.5f);
        EXPECT_TRUE(shown(kDrawerButtons[i])) << i;
    }
}

TEST_F(DoorTest, LookingAwayHidesTheDoorButtonsButNotTheLockedDoorsOrTheDrawers) {
    look(leaf(1), 2);
    EXPECT_TRUE(shown("DoorButton1"));
    lookAway();
    EXPECT_FALSE(shown("DoorButton1"));

    // Aims 0.1 in front of door 4's leaf, where the lock is met before the door, so the locked
    // button appears instead of the door's own.
    look({leaf(4).x, kFurnitureEye, kDoorRowZ - 0.1f}, 2);
    EXPECT_TRUE(shown("Lockedbut"));
    EXPECT_FALSE(shown("DoorButton4"));
    // 4.5 units is too far for the doors' limit of 3 but within the drawers' 5, so the drawer
    // button joins the locked one.
    look(drawerFront(2), 4.5f); // beyond the door probe's reach
    EXPECT_TRUE(shown("Lockedbut"));
    lookAway();
    EXPECT_TRUE(shown("Lockedbut"));
    EXPECT_TRUE(shown(kDrawerButtons[2]));
}

TEST_F(DoorTest, ADoorSwingsOpenWithItsObstacleAndShutWithout) {
    EXPECT_FALSE(obstacleOn(7));
    // The flag, the obstacle and the sound change within the call itself; only the swing needs
    // frames, and 60 of them are enough for the full 80 degrees.
    doors->invoke("Door7");
    EXPECT_TRUE(door(7).doorOpen);
    EXPECT_TRUE(obstacleOn(7));
    EXPECT_TRUE(playing("Doors/Door7/OpenSound"));
    g.frames(60, kFrame);
    EXPECT_NEAR(hingeYaw(7), 80, 1);
    doors->invoke("Door7");
    EXPECT_FALSE(door(7).doorOpen);
    // The obstacle goes as soon as closing starts, while the leaf is still open.
    EXPECT_FALSE(obstacleOn(7));
    EXPECT_TRUE(playing("Doors/Door7/CloseSound"));
    g.frames(60, kFrame);
    EXPECT_NEAR(hingeYaw(7), 0, 1);
}

TEST_F(DoorTest, ADrawerSlidesOutAndBackAndAHatchSwings) {
    // The closed position is read first, because the slide is measured from it: 0.35 along the
    // local z axis.
    const float shut = scene->findPath("Drawers/Drawer3/Box")->localPosition().z;
    drawers->invoke("Drawer3");
    EXPECT_TRUE(drawer(2).DrawerOpen);
    EXPECT_TRUE(playing("Drawers/Drawer3/OpenSound"));
    g.frames(30, kFrame);
    EXPECT_NEAR(scene->findPath("Drawers/Drawer3/Box")->localPosition().z, shut + 0.35f, 1e-3f);
    drawers->invoke("Drawer3");
    EXPECT_FALSE(drawer(2).DrawerOpen);
    g.frames(30, kFrame);
    EXPECT_NEAR(scene->findPath("Drawers/Drawer3/Box")->localPosition().z, shut, 1e-3f);
    // Locker2 is index 9. It turns on a hinge instead of sliding, and 40 frames cover its 100
    // degrees.
    drawers->invoke("Locker2");
    EXPECT_TRUE(drawer(9).DrawerOpen);
    EXPECT_TRUE(playing("Drawers/Locker2/OpenSound"));
    g.frames(40, kFrame);
    EXPECT_NEAR(glm::degrees(glm::angle(scene->findPath("Drawers/Locker2/Hinge")->localRotation())), 100, 1);
}

TEST_F(DoorTest, TheLockedDoorRefusesWithoutTheOldKeyAndOpensWithIt) {
    SoundSource& locked = *scene->findPath("LockedSound")->get<SoundSource>();
    doors->Door4();
    EXPECT_TRUE(shown("DoorIsLockedText"));
    EXPECT_TRUE(locked.isPlaying());
    EXPECT_FALSE(door(4).doorOpen);
    // A second try within the 3 seconds does not restart them.
    g.frames(100, kFrame);
    doors->Door4();
    // The second try came at 2 s. This check is at 2.9 s and the next at 3.1 s, so the text must
    // go at 3 s, counted from the first try; a restarted timer would have kept it until 5 s.
    g.frames(45, kFrame);
    EXPECT_TRUE(shown("DoorIsLockedText"));
    g.frames(10, kFrame);
    EXPECT_FALSE(shown("DoorIsLockedText"));
    EXPECT_FALSE(doors->textTimerOnOff);

    // With the key, the same call removes the lock and opens the door, and the key stays in the
    // inventory.
    inventory->HasOldKey = true;
    doors->Door4();
    EXPECT_TRUE(door(4).doorOpen);
    EXPECT_TRUE(obstacleOn(4));
    EXPECT_FALSE(scene->findPath("Doors/Door4Lock")->activeSelf());
    EXPECT_TRUE(inventory->HasOldKey);
    // Once unlocked, the door can be toggled by this call, which here closes it.
    doors->Door4Normal();
    EXPECT_FALSE(door(4).doorOpen);
    // Lets the leaf swing shut first, since leaf(4) is a point on the closed door.
    g.frames(60, kFrame);
    look(leaf(4), 2);
    EXPECT_TRUE(shown("DoorButton4"));
}

// A walled floor with two doorways: the door stands in the near one, the far one is a detour.
const char* const kDetourScene = R"({"include": ["../../content/items/door.json"], "objects": [
  {"name": "Floor", "position": [0, -0.1, 0], "components": [
    {"type": "BoxCollider", "fields": {"size": [14, 0.2, 10], "navigation": "walkable"}}]},
  {"name": "WallLeft", "position": [-4, 1, 0], "components": [
    {"type": "BoxCollider", "fields": {"size": [6, 2, 0.2], "navigation": "blocking"}}]},
  {"name": "WallMiddle", "position": [3, 1, 0], "components": [
    {"type": "BoxCollider", "fields": {"size": [4.4, 2, 0.2], "navigation": "blocking"}}]},
  {"name": "WallRight", "position": [6.6, 1, 0], "components": [
    {"type": "BoxCollider", "fields": {"size": [0.8, 2, 0.2], "navigation": "blocking"}}]},
  {"template": "Door", "name": "Door", "position": [-0.5, 0, 0], "overrides": {
    ".": {"fields": {"NavObstacle": {"center": [0.5, 1, 0], "size": [1.2, 2, 0.8]}}}}},
  {"name": "Muldra", "position": [0, 0, -3], "components": [
    {"type": "NavAgent", "fields": {"speed": 3, "stoppingDistance": 0.3}}]}
]})";

// The largest sideways distance the agent strays on its way to the far side.
float detourWidth(bool doorOpen) {
    // A fixture for each call, so the open and the closed run start from the same untouched scene.
    GameFixture g;
    Scene* scene = g.load(kDetourScene, kFurnitureFile);
    if (!scene)
        return -1;
    // Opened before the destination is set, so the obstacle is already standing when the route is
    // planned.
    if (doorOpen)
        scene->findPath("Door")->get<Door>()->PlayAnimationDoor();
    g.frames(10, kFrame);
    NavAgent& agent = *scene->findPath("Muldra")->get<NavAgent>();
    agent.setDestination({0, 0, 3});
    float widest = 0;
    // Stops within 0.3 of the goal, the agent's own stopping distance, or after 600 frames (12 s),
    // so an agent that can't arrive doesn't hang the test. A pending path keeps the loop going,
    // since its remaining distance says nothing yet.
    for (int i = 0; i < 600 && (agent.pathPending() || agent.remainingDistance() > 0.3f); ++i) {
        g.frames(1, kFrame);
        widest = std::max(widest, std::abs(agent.object().position().x));
    }
    // Without this, an agent stuck at the start would report a small width and look like one that
    // walked straight through.
    EXPECT_GT(agent.object().position().z, 2.5f) << (doorOpen ? "open" : "closed");
    return widest;
}

// The near doorway runs from x = -1 to 0.8 and the far one from 5.2 to 6.2. The straight way from
// z = -3 to 3 keeps x near 0, under 0.5, while the detour has to go past 5.2, well over 4.5.
TEST(DoorNavigation, AnOpenDoorsObstacleSendsTheEnemyRoundAndAClosedOneLetsItThrough) {
    EXPECT_LT(detourWidth(false), 0.5f);
    EXPECT_GT(detourWidth(true), 4.5f);
}

} // namespace
} // namespace nl::test
