#include "tests/platform/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

namespace nl::test {
namespace {

// Records where the other object stood when it entered, to check entry is exact.
struct EntryProbe : Recorder {
    float enteredAtX = 1e9f;
    void onTriggerEnter(SceneObject& other) override {
        Recorder::onTriggerEnter(other);
        enteredAtX = other.position().x;
    }
};

enum class Mover { DynamicBody, KinematicBody, Capsule };

struct PassCase {
    const char* name;
    Mover mover;
};

class TriggerPass : public ::testing::TestWithParam<PassCase> {};

// A 2 m trigger cube at the origin; the mover's volume reaches 0.25 m ahead of its position
// (the capsule's 0.5 m radius stands in for 0.25 m plus a larger margin), travelling +x at 5 m/s.
TEST_P(TriggerPass, EntersAndLeavesExactlyOnce) {
    PhysicsScene p;
    SceneObject& zone = p.box("Zone", Vec3(0, 1, 0), Vec3(2), true);
    auto& zoneHeard = zone.add<EntryProbe>();
    const Mover mover = GetParam().mover;
    SceneObject* thing = nullptr;
    CharacterCapsule* capsule = nullptr;
    if (mover == Mover::Capsule) {
        capsule = &p.capsule("Thing", Vec3(-4, 0.1f, 0));
        thing = &capsule->object();
    } else {
        thing = &p.ball("Thing", Vec3(-4, 1, 0), 0.25f, 1, false);
        thing->get<PhysicsBody>()->isKinematic = mover == Mover::KinematicBody;
        thing->get<PhysicsBody>()->setVelocity(Vec3(5, 0, 0));
    }
    auto& thingHeard = thing->add<Recorder>();
    const float reach = mover == Mover::Capsule ? 0.5f : 0.25f;
    for (int i = 0; i < 100; ++i) {
        if (mover == Mover::KinematicBody)
            thing->setPosition(thing->position() + Vec3(0.1f, 0, 0));
        if (capsule)
            capsule->move(Vec3(0.1f, 0, 0));
        p.steps(1);
    }
    EXPECT_EQ(zoneHeard.heard, (std::vector<std::string>{"enter Thing", "exit Thing"}));
    EXPECT_EQ(thingHeard.heard, (std::vector<std::string>{"enter Zone", "exit Zone"}));
    // Exact entry: the volume already overlaps, by less than one step's travel.
    EXPECT_GT(zoneHeard.enteredAtX + reach, -1.f);
    EXPECT_LE(zoneHeard.enteredAtX + reach, -1.f + 0.1f + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Movers, TriggerPass,
                         ::testing::Values(PassCase{"DynamicBody", Mover::DynamicBody},
                                           PassCase{"KinematicBody", Mover::KinematicBody},
                                           PassCase{"Capsule", Mover::Capsule}),
                         [](const auto& info) { return std::string(info.param.name); });

// Switches its own trigger volume off as soon as something enters.
struct SwitchOffOnEnter : Recorder {
    void onTriggerEnter(SceneObject& other) override {
        Recorder::onTriggerEnter(other);
        object().get<BoxCollider>()->setEnabled(false);
    }
};

TEST(Trigger, SwitchedOffInsideItsOwnCallbackGoesQuiet) {
    PhysicsScene p;
    SceneObject& zone = p.box("Zone", Vec3(0), Vec3(2), true);
    auto& zoneHeard = zone.add<SwitchOffOnEnter>();
    SceneObject& ball = p.ball("Ball", Vec3(-3, 0, 0), 0.25f, 1, false);
    auto& ballHeard = ball.add<Recorder>();
    ball.get<PhysicsBody>()->setVelocity(Vec3(5, 0, 0));
    p.steps(40);
    // The volume left the world inside the callback: no leave, and the ball, told after the
    // trigger's own side, hears nothing of a volume that is already gone.
    EXPECT_EQ(zoneHeard.heard, std::vector<std::string>{"enter Ball"});
    EXPECT_TRUE(ballHeard.heard.empty());
    EXPECT_FALSE(zone.get<BoxCollider>()->isActiveAndEnabled());
}

TEST(Trigger, SwitchedOnAgainWhileOverlappingEntersAfresh) {
    PhysicsScene p;
    SceneObject& zone = p.box("Zone", Vec3(0), Vec3(2), true);
    auto& heard = zone.add<Recorder>();
    p.ball("Ball", Vec3(0), 0.25f, 1, false);
    p.steps(2);
    zone.get<BoxCollider>()->setEnabled(false);
    p.steps(2);
    zone.get<BoxCollider>()->setEnabled(true);
    p.steps(2);
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"enter Ball", "enter Ball"}));
}

// Removing the entering object and deactivating the trigger's object in the callback.
struct RemoveOther : Recorder {
    void onTriggerEnter(SceneObject& other) override {
        Recorder::onTriggerEnter(other);
        scene().remove(other);
        object().setActive(false);
    }
};

TEST(Trigger, RemovingBothSidesInsideTheCallbackIsSafe) {
    PhysicsScene p;
    SceneObject& zone = p.box("Zone", Vec3(0), Vec3(2), true);
    auto& heard = zone.add<RemoveOther>();
    p.ball("A", Vec3(0.2f, 0, 0), 0.25f, 1, false);
    p.ball("B", Vec3(-0.2f, 0, 0), 0.25f, 1, false);
    p.steps(3);
    EXPECT_EQ(heard.heard, std::vector<std::string>{"enter A"});
    EXPECT_EQ(p.scene->find("A"), nullptr);
    EXPECT_NE(p.scene->find("B"), nullptr);
}

TEST(Trigger, StaticGeometryDoesNotTouchAStaticTrigger) {
    PhysicsScene p;
    SceneObject& zone = p.box("Zone", Vec3(0), Vec3(2), true);
    auto& heard = zone.add<Recorder>();
    p.box("Wall", Vec3(0.5f, 0, 0), Vec3(1));
    p.steps(3);
    EXPECT_TRUE(heard.heard.empty());
}

TEST(Contact, FallingBallTouchesTheFloorOnce) {
    PhysicsScene p;
    auto& floorHeard = p.floor().add<Recorder>();
    SceneObject& ball = p.ball("Ball", Vec3(0, 1, 0), 0.25f);
    auto& ballHeard = ball.add<Recorder>();
    p.steps(150);
    EXPECT_EQ(floorHeard.heard, std::vector<std::string>{"contact Ball"});
    EXPECT_EQ(ballHeard.heard, std::vector<std::string>{"contact Floor"});
    EXPECT_NEAR(ball.position().y, 0.25f, 0.05f);
}

} // namespace
} // namespace nl::test

namespace nl::test {
namespace {

// An explosion-like trigger carried by a body follows it and hears static geometry too.
TEST(Trigger, CarriedByABodyFollowsItAndTouchesStaticGeometry) {
    PhysicsScene p;
    p.floor();
    SceneObject& blast = p.ball("Blast", Vec3(0, 3, 0), 0.25f);
    auto& zone = blast.add<SphereCollider>();
    zone.isTrigger = true;
    zone.radius = 1;
    auto& heard = blast.add<Recorder>();
    p.steps(25); // 0.5 s: fallen about 1.2 m, the trigger's rim 0.8 m above the floor
    EXPECT_TRUE(heard.heard.empty());
    p.steps(50);
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"enter Floor", "contact Floor"}));
}

// A trigger on a body that stays put still hears static geometry that gameplay moves into it,
// out of it, or adds around it.
TEST(Trigger, CarriedByAStillBodyHearsStaticGeometryMovedOrAdded) {
    PhysicsScene p;
    SceneObject& trap = p.scene->createObject("Trap");
    trap.setPosition(Vec3(0, 1, 0));
    trap.add<PhysicsBody>().isKinematic = true;
    auto& zone = trap.add<SphereCollider>();
    zone.isTrigger = true;
    zone.radius = 0.5f;
    auto& heard = trap.add<Recorder>();
    SceneObject& door = p.box("Door", Vec3(3, 1, 0), Vec3(1));
    p.steps(3);
    EXPECT_TRUE(heard.heard.empty());
    door.setPosition(Vec3(0.8f, 1, 0)); // its near face 0.2 m into the sphere
    p.steps(3);
    door.setPosition(Vec3(1.2f, 1, 0)); // 0.2 m clear
    p.steps(3);
    p.box("Crate", Vec3(0, 1, 0.6f), Vec3(0.4f));
    p.steps(3);
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"enter Door", "exit Door", "enter Crate"}));
}

// A static trigger that gameplay moves (through its parent) onto a body asleep on the floor
// and away again: the step notices the move, the enter and exit are heard, and rays find the
// zone where it now stands.
TEST(Trigger, MovedByGameplayOntoASleepingBodyEntersAndLeaves) {
    PhysicsScene p;
    p.floor();
    SceneObject& ball = p.ball("Ball", Vec3(0, 0.25f, 0), 0.25f);
    auto& heard = ball.add<Recorder>();
    SceneObject& rig = p.scene->createObject("Rig");
    rig.setPosition(Vec3(4, 0, 0));
    SceneObject& zone = p.box("Zone", Vec3(4, 1, 0), Vec3(1), true);
    zone.setParent(&rig);
    p.steps(150);
    ASSERT_TRUE(ball.get<PhysicsBody>()->isSleeping());
    auto zoneAbove = [&] {
        const auto hit = p.world->raycast(Vec3(0, 3, 0), Vec3(0, -1, 0), 5);
        return hit && hit->object == &zone;
    };
    EXPECT_FALSE(zoneAbove());
    rig.setPosition(Vec3(0, -0.3f, 0)); // the zone's bottom face 0.3 m into the ball
    p.steps(2);
    EXPECT_TRUE(zoneAbove());
    rig.setPosition(Vec3(0, 0.3f, 0)); // 0.3 m clear of the ball's top
    p.steps(2);
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"contact Floor", "enter Zone", "exit Zone"}));
    EXPECT_TRUE(ball.get<PhysicsBody>()->isSleeping());
}

} // namespace
} // namespace nl::test
