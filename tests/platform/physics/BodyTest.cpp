/*
 * Checks how bodies answer to pushes, gravity, kinematic moves, sleep and changes to their
 * volumes. A test builds its own scene, changes a body or its surroundings between steps, then
 * steps the world and reads back velocity or position. One step is 1/50 s, so 50 steps are one
 * second, and the expected numbers follow from that. Tests on sleeping bodies first step until the
 * body sleeps, because the change under test has to act on a body at rest.
 */
#include "tests/platform/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

namespace nl::test {
namespace {

// One push along x and the speed it should give. A force acts over one step, so it gives amount *
// 0.02 / mass; an impulse gives amount / mass, so 3 on 2 kg is 1.5 m/s.
struct PushCase {
    const char* name;
    bool impulse;
    float mass;
    float amount;
    float expectedDeltaV;
};

class BodyPush : public ::testing::TestWithParam<PushCase> {};

// Gravity off, nothing nearby: the velocity change is the push alone.
TEST_P(BodyPush, ChangesVelocityByTheLaw) {
    const PushCase& c = GetParam();
    PhysicsScene p;
    SceneObject& ball = p.ball("Ball", Vec3(0), 0.25f, c.mass, false);
    auto& body = *ball.get<PhysicsBody>();
    p.steps(1);
    if (c.impulse)
        body.addImpulse(Vec3(c.amount, 0, 0));
    else
        body.addForce(Vec3(c.amount, 0, 0));
    EXPECT_EQ(body.velocity().x, 0) << "queued until the next step";
    p.steps(1);
    EXPECT_NEAR(body.velocity().x, c.expectedDeltaV, 1e-5f);
    p.steps(3);
    EXPECT_NEAR(body.velocity().x, c.expectedDeltaV, 1e-5f) << "applied for one step only";
}

INSTANTIATE_TEST_SUITE_P(
    Pushes, BodyPush,
    ::testing::Values(PushCase{"Force100On1kg", false, 1, 100, 2},     // 100 * 0.02 / 1
                      PushCase{"Force100On4kg", false, 4, 100, 0.5f},  // 100 * 0.02 / 4
                      PushCase{"Impulse3On1kg", true, 1, 3, 3},
                      PushCase{"Impulse3On2kg", true, 2, 3, 1.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Body, ImpulseWakesASleepingBody) {
    PhysicsScene p;
    p.floor();
    SceneObject& crate = p.box("Crate", Vec3(0, 0.5f, 0), Vec3(1));
    auto& body = crate.add<PhysicsBody>();
    // Stops at the first step that finds the body asleep, with a cap of 500 steps (10 s) so that a
    // crate that keeps moving fails the assertion below instead of hanging the test.
    for (int i = 0; i < 500 && !body.isSleeping(); ++i)
        p.steps(1);
    ASSERT_TRUE(body.isSleeping());
    body.addImpulse(Vec3(0, 5, 0));
    p.steps(1);
    EXPECT_FALSE(body.isSleeping());
    // The impulse gives 5 m/s to 1 kg, and the same step already takes off gravity's share: 5 -
    // 0.196 = 4.804. One step at that speed lifts the crate about 0.096 m, from 0.5 to near 0.596,
    // hence the bound of 0.55.
    EXPECT_NEAR(body.velocity().y, 5 - 9.81f / 50, 1e-3f);
    EXPECT_GT(crate.position().y, 0.55f);
}

TEST(Body, FallsUnderGravityOnlyWhenAskedTo) {
    PhysicsScene p;
    SceneObject& falling = p.ball("Falling", Vec3(0, 10, 0), 0.25f);
    SceneObject& floating = p.ball("Floating", Vec3(5, 10, 0), 0.25f, 1, false);
    p.steps(50);
    // After one second the speed is 9.81 m/s and the drop about 5 m, so the ball is near y = 5,
    // well under the bound of 6.
    EXPECT_NEAR(falling.get<PhysicsBody>()->velocity().y, -9.81f, 1e-3f);
    EXPECT_LT(falling.position().y, 6);
    EXPECT_EQ(floating.position().y, 10);
}

TEST(Body, KinematicFollowsItsObjectAndPushesDynamicBodies) {
    PhysicsScene p;
    SceneObject& pusher = p.box("Pusher", Vec3(-2, 0, 0), Vec3(1));
    auto& kinematic = pusher.add<PhysicsBody>();
    kinematic.isKinematic = true;
    // If this were obeyed, the pusher would travel 2 m per step; instead it has to end where
    // setPosition puts it, at -2 + 20 * 0.1 = 0.
    kinematic.setVelocity(Vec3(100, 0, 0));
    SceneObject& ball = p.ball("Ball", Vec3(0), 0.25f, 1, false);
    for (int i = 0; i < 20; ++i) {
        pusher.setPosition(pusher.position() + Vec3(0.1f, 0, 0));
        p.steps(1);
    }
    EXPECT_NEAR(pusher.position().x, 0, 1e-4f) << "kinematic bodies ignore velocity";
    // The pusher's front face ends at x = 0.5, so a ball whose centre is beyond that was moved out
    // of the way, not passed through.
    EXPECT_GT(ball.position().x, 0.5f) << "pushed ahead of the pusher";
}

TEST(Body, SwitchingKinematicOffLetsItFall) {
    PhysicsScene p;
    SceneObject& ball = p.ball("Ball", Vec3(0, 5, 0), 0.25f);
    auto& body = *ball.get<PhysicsBody>();
    body.isKinematic = true;
    p.steps(10);
    EXPECT_EQ(ball.position().y, 5);
    body.isKinematic = false;
    p.steps(10);
    EXPECT_LT(ball.position().y, 5);
}

TEST(Body, VolumesOnChildObjectsBelongToTheBody) {
    PhysicsScene p;
    p.floor();
    SceneObject& crate = p.scene->createObject("Crate");
    crate.setPosition(Vec3(0, 3, 0));
    crate.add<PhysicsBody>();
    SceneObject& part = p.scene->createObject("Part", &crate);
    part.setLocalPosition(Vec3(0, -0.5f, 0));
    part.add<BoxCollider>();
    p.steps(150);
    // The child's box rests on the floor, so the body's object stands 1 m up.
    EXPECT_NEAR(crate.position().y, 1, 0.05f);
    // The ray meets the child's box from above: the hit's object is the child that carries the
    // collider, while its body is the one on the parent.
    auto hit = p.world->raycast(Vec3(0, 5, 0), Vec3(0, -1, 0), 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &part);
    EXPECT_EQ(hit->body, crate.get<PhysicsBody>());
}

TEST(Body, KeepsItsVelocityWhenAnotherVolumeOfItSwitches) {
    PhysicsScene p;
    SceneObject& ball = p.ball("Ball", Vec3(0), 0.25f, 1, false);
    auto& zone = ball.add<SphereCollider>();
    zone.isTrigger = true;
    // With gravity off and nothing to touch, 3 m/s should persist, so a loss can only come from
    // switching the trigger volume off in mid-flight.
    ball.get<PhysicsBody>()->setVelocity(Vec3(0, 0, 3));
    p.steps(2);
    zone.setEnabled(false);
    p.steps(1);
    EXPECT_NEAR(ball.get<PhysicsBody>()->velocity().z, 3, 1e-5f);
}

} // namespace
} // namespace nl::test

namespace nl::test {
namespace {

enum class SupportGoes { SwitchedOff, Deactivated, Removed };

struct WakeCase {
    const char* name;
    SupportGoes how;
};

class BodyWake : public ::testing::TestWithParam<WakeCase> {};

// A crate asleep on a shelf falls once the shelf goes away, however it goes.
TEST_P(BodyWake, ASleepingBodyFallsWhenItsSupportGoes) {
    PhysicsScene p;
    SceneObject& shelf = p.box("Shelf", Vec3(0, 2, 0), Vec3(2, 0.2f, 2));
    // The shelf's top is at 2.1 and the crate's half height is 0.25, so it starts exactly at rest
    // at 2.35 and soon sleeps.
    SceneObject& crate = p.box("Crate", Vec3(0, 2.35f, 0), Vec3(0.5f));
    auto& body = crate.add<PhysicsBody>();
    for (int i = 0; i < 500 && !body.isSleeping(); ++i)
        p.steps(1);
    ASSERT_TRUE(body.isSleeping());
    switch (GetParam().how) {
    case SupportGoes::SwitchedOff: shelf.get<BoxCollider>()->setEnabled(false); break;
    case SupportGoes::Deactivated: shelf.setActive(false); break;
    case SupportGoes::Removed: p.scene->remove(shelf); break;
    }
    // Half a second of free fall is about 1.3 m, and there is no floor here, so a woken crate is
    // far below y = 2.
    p.steps(25);
    EXPECT_LT(crate.position().y, 2);
}

INSTANTIATE_TEST_SUITE_P(Supports, BodyWake,
                         ::testing::Values(WakeCase{"SwitchedOff", SupportGoes::SwitchedOff},
                                           WakeCase{"Deactivated", SupportGoes::Deactivated},
                                           WakeCase{"Removed", SupportGoes::Removed}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace nl::test

namespace nl::test {
namespace {

TEST(Body, AStaticVolumeMovedIntoASleepingBodyShovesIt) {
    PhysicsScene p;
    p.floor();
    SceneObject& crate = p.box("Crate", Vec3(0, 0.5f, 0), Vec3(1));
    auto& body = crate.add<PhysicsBody>();
    // The door has no body; it is a bare collider moved through its object. Its leading face
    // starts at x = -2.9 and reaches the crate's side at -0.5 after 24 of the 30 moves, so the
    // last ones press into the sleeping crate.
    SceneObject& door = p.box("Door", Vec3(-3, 1, 0), Vec3(0.2f, 2, 2));
    for (int i = 0; i < 500 && !body.isSleeping(); ++i)
        p.steps(1);
    ASSERT_TRUE(body.isSleeping());
    for (int i = 0; i < 30; ++i) {
        door.setPosition(door.position() + Vec3(0.1f, 0, 0));
        p.steps(1);
    }
    EXPECT_GT(crate.position().x, 0.1f);
}

} // namespace
} // namespace nl::test

namespace nl::test {
namespace {

// A shotgun pellet moves 2 m per step; it must still stop at a 10 cm wall.
TEST(Body, FastSmallBodyDoesNotTunnelThroughAThinWall) {
    PhysicsScene p;
    // The wall fills z = 4.95 to 5.05. At 2 m per step the pellet would stand at 4 and then at 6,
    // so checking only the end positions of steps would miss it.
    p.box("Wall", Vec3(0, 0, 5), Vec3(4, 4, 0.1f));
    SceneObject& pellet = p.ball("Pellet", Vec3(0), 0.05f, 0.05f, false);
    auto& heard = pellet.add<Recorder>();
    pellet.get<PhysicsBody>()->setVelocity(Vec3(0, 0, 100));
    p.steps(10);
    EXPECT_LT(pellet.position().z, 5);
    // The whole list is compared, so a second contact or one with another object would fail too.
    EXPECT_EQ(heard.heard, std::vector<std::string>{"contact Wall"});
}

} // namespace
} // namespace nl::test
