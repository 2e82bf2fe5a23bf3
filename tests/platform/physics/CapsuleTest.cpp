/*
 * Drives the character capsule against walls, floors, ramps, ledges and loose bodies and checks
 * where it ends up, whether it counts as grounded and which hits it reports. Tests mostly repeat
 * one move and one world step per frame, so a displacement per frame times 50 is a speed.
 * Grounding is an outcome of the move itself: a move needs a downward part to find the floor,
 * which is why the walking tests press down a little. Resting and blocked positions keep the skin
 * width as a gap.
 */
#include "tests/platform/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

namespace nl::test {
namespace {

constexpr float kSkin = 0.02f; // CharacterCapsule's default skin width

// A floor with its top at y = 0 and a wall whose face is at x = 2.5; the capsule starts
// with its feet just above the floor at the origin.
struct CapsuleScene : PhysicsScene {
    SceneObject& wall = box("Wall", Vec3(3, 2, 0), Vec3(1, 4, 20));
    // Refers to a capsule created in the base scene, so the base must be built first, as C++
    // guarantees. The wall is declared before it and is therefore created before it.
    CharacterCapsule& player;
    explicit CapsuleScene(bool withFloor = true) : player(capsule("Player", Vec3(0, 0.05f, 0))) {
        if (withFloor)
            floor();
    }
    // Moves first and then steps, so bodies and triggers react to the new place within the same
    // frame.
    void walk(int frames, Vec3 perFrame) {
        for (int i = 0; i < frames; ++i) {
            player.move(perFrame);
            steps(1);
        }
    }
    Vec3 feet() const { return player.object().position(); }
};

TEST(Capsule, StopsAtAWall) {
    CapsuleScene p;
    p.walk(50, Vec3(0.1f, -0.05f, 0));
    // The wall's face less the capsule's radius and the skin: 2.5 - 0.5 - 0.02 = 1.98. Unblocked,
    // the 50 frames would have carried it to x = 5.
    EXPECT_NEAR(p.feet().x, 2.5f - 0.5f - kSkin, 0.01f);
    EXPECT_NEAR(p.feet().y, kSkin, 0.01f);
    EXPECT_TRUE(p.player.isGrounded());
}

TEST(Capsule, SlidesAlongAWall) {
    CapsuleScene p;
    p.walk(50, Vec3(0.1f, -0.05f, 0.1f));
    EXPECT_NEAR(p.feet().x, 2.5f - 0.5f - kSkin, 0.01f);
    EXPECT_NEAR(p.feet().z, 5, 0.01f) << "the part along the wall is kept";
    // Velocity reflects the distance really covered, not the one asked for: 0.1 m per frame is 5
    // m/s along the wall, while the blocked x part reads zero.
    EXPECT_NEAR(p.player.velocity().z, 0.1f * 50, 0.05f);
    EXPECT_NEAR(p.player.velocity().x, 0, 0.05f);
}

// A walk and the grounded state expected after it. WalkingLevel has a floor beneath it and still
// expects false, because its moves have no downward part.
struct GroundCase {
    const char* name;
    bool floor;
    Vec3 perFrame;
    bool grounded;
};

class CapsuleGround : public ::testing::TestWithParam<GroundCase> {};

TEST_P(CapsuleGround, ReportsGroundedByWhatItStandsOn) {
    const GroundCase& c = GetParam();
    CapsuleScene p(c.floor);
    p.walk(10, c.perFrame);
    EXPECT_EQ(p.player.isGrounded(), c.grounded);
    if (c.grounded) {
        EXPECT_NEAR(p.feet().y, kSkin, 0.01f) << "stays on the floor, never sinks";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moves, CapsuleGround,
    ::testing::Values(GroundCase{"PressingDown", true, Vec3(0, -0.2f, 0), true},
                      GroundCase{"WalkingWithGravity", true, Vec3(0.05f, -0.2f, 0.05f), true},
                      GroundCase{"WalkingLevel", true, Vec3(0.05f, 0, 0), false},
                      GroundCase{"NothingBelow", false, Vec3(0, -0.2f, 0), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Capsule, StaysGroundedOnARampWithinTheSlopeLimit) {
    PhysicsScene p;
    SceneObject& ramp = p.box("Ramp", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
    ramp.setEulerAngles(Vec3(0, 0, 20)); // 20 degrees, below the 45 degree limit
    CharacterCapsule& c = p.capsule("Player", Vec3(0, 0.3f, 0));
    for (int i = 0; i < 20; ++i) {
        // The ramp rises towards +x, so this walks uphill while the downward part keeps the
        // capsule in touch with the surface.
        c.move(Vec3(0.05f, -0.2f, 0));
        p.steps(1);
    }
    EXPECT_TRUE(c.isGrounded());
    // With the limit under the ramp's 20 degrees, the same surface no longer counts as ground. The
    // check follows the move without a world step, since move settles the grounded state.
    c.slopeLimit = 10;
    c.move(Vec3(0.05f, -0.2f, 0));
    EXPECT_FALSE(c.isGrounded());
}

struct StepCase {
    const char* name;
    float height;
    bool climbs;
};

class CapsuleStep : public ::testing::TestWithParam<StepCase> {};

// The rounded bottom rides up a ledge lower than about the radius (stairs); a higher one stops
// the capsule like a wall.
TEST_P(CapsuleStep, ClimbsLowLedgesOnly) {
    const StepCase& c = GetParam();
    CapsuleScene p;
    // The ledge starts at z = 2 and the walk covers 3 m. A capsule that is stopped stands near 2 -
    // 0.5 - 0.02 = 1.48, below the 1.5 limit; one that climbs ends on top, at the ledge's height
    // plus the skin.
    p.box("Step", Vec3(0, c.height / 2, 3), Vec3(4, c.height, 2));
    p.walk(60, Vec3(0, -0.1f, 0.05f));
    if (c.climbs) {
        EXPECT_NEAR(p.feet().y, c.height + kSkin, 0.02f);
        EXPECT_GT(p.feet().z, 2.1f);
    } else {
        EXPECT_LT(p.feet().y, 0.05f);
        EXPECT_LT(p.feet().z, 1.5f);
    }
    EXPECT_TRUE(p.player.isGrounded());
}

INSTANTIATE_TEST_SUITE_P(Heights, CapsuleStep,
                         ::testing::Values(StepCase{"Stair18cm", 0.18f, true},
                                           StepCase{"Stair25cm", 0.25f, true},
                                           StepCase{"Table70cm", 0.7f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Steeper than the slope limit: the step offset must not walk it up step by step.
TEST(Capsule, DoesNotClimbASlopeSteeperThanTheLimit) {
    CapsuleScene p;
    SceneObject& slope = p.box("Slope", Vec3(0, 0, 3), Vec3(4, 0.2f, 6));
    slope.setEulerAngles(Vec3(-60, 0, 0)); // rises towards +z from the floor at z = 3
    p.walk(60, Vec3(0, -0.1f, 0.05f));
    EXPECT_LT(p.feet().y, 0.2f);
    EXPECT_LT(p.feet().z, 2.7f);
}

// Walks off the end of a platform the way the player controller does: gravity builds up
// while not grounded.
TEST(Capsule, FallsOffALedge) {
    PhysicsScene p;
    p.box("Platform", Vec3(-5, -0.5f, 0), Vec3(10, 1, 10));
    CharacterCapsule& c = p.capsule("Player", Vec3(-1, 0.05f, 0));
    float vy = 0;
    bool groundedOnPlatform = false;
    // Each frame off the ground adds 0.4 m/s of fall. The cap of -0.1 keeps a slight downward
    // push, because a level move would not find the platform. The factor 0.02 turns speed into
    // distance per frame.
    for (int i = 0; i < 40; ++i) {
        if (!c.isGrounded())
            vy -= 20 * 0.02f;
        c.move(Vec3(0.1f, std::min(vy, -0.1f) * 0.02f, 0));
        // Counts only well before the edge at x = 0, and is read right after the move that decides
        // it.
        groundedOnPlatform |= c.isGrounded() && c.object().position().x < -0.5f;
        p.steps(1);
    }
    EXPECT_TRUE(groundedOnPlatform);
    EXPECT_FALSE(c.isGrounded());
    EXPECT_LT(c.object().position().y, -1);
    EXPECT_GT(c.object().position().x, 2);
}

// Pushes what it walks into, as the player's pusher does.
struct Pusher : Behaviour, CapsuleHitReceiver {
    std::vector<CapsuleHit> hits;
    void onCapsuleHit(const CapsuleHit& hit) override {
        hits.push_back(hit);
        // Skips static geometry, kinematic bodies and moves that point mostly down, so landing on
        // a crate does not shove it. The velocity is replaced, not added to, and has no vertical
        // part.
        if (hit.body && !hit.body->isKinematic && hit.moveDirection.y >= -0.3f)
            hit.body->setVelocity(Vec3(hit.moveDirection.x, 0, hit.moveDirection.z) * 2.f);
    }
};

TEST(Capsule, ReportsEachHitWithTheMoveDirection) {
    CapsuleScene p;
    auto& pusher = p.player.object().add<Pusher>();
    p.walk(30, Vec3(0.1f, 0, 0));
    ASSERT_FALSE(pusher.hits.empty());
    const CapsuleHit& last = pusher.hits.back();
    EXPECT_EQ(last.object, &p.wall);
    EXPECT_EQ(last.collider, p.wall.get<BoxCollider>());
    EXPECT_EQ(last.body, nullptr);
    EXPECT_NEAR(last.moveDirection.x, 1, 1e-5f);
    EXPECT_NEAR(last.normal.x, -1, 1e-3f);
    EXPECT_NEAR(last.point.x, 2.5f, 0.01f);
    // The wall is reached after about 20 of the 30 frames, so the receiver gathered several hits,
    // while lastHits holds just those of the latest move.
    EXPECT_EQ(p.player.lastHits().size(), 1u);
}

TEST(Capsule, HitReceiverPushesALooseBody) {
    CapsuleScene p;
    p.player.object().add<Pusher>();
    SceneObject& crate = p.box("Crate", Vec3(1.2f, 0.5f, 0), Vec3(0.5f));
    crate.add<PhysicsBody>();
    p.walk(20, Vec3(0.05f, -0.05f, 0));
    EXPECT_GT(crate.position().x, 1.4f);
    EXPECT_NEAR(crate.position().y, 0.25f, 0.05f) << "pushed level, not pressed into the floor";
}

TEST(Capsule, LandingOnALooseBodyReportsADownwardDirection) {
    CapsuleScene p;
    auto& pusher = p.player.object().add<Pusher>();
    SceneObject& crate = p.box("Crate", Vec3(0, 0.25f, 3), Vec3(0.5f));
    crate.add<PhysicsBody>();
    // Lets the crate settle first, so that its top is at 0.5 and the capsule, set at 0.6, meets it
    // by moving straight down.
    p.steps(20);
    p.player.object().setPosition(Vec3(0, 0.6f, 3));
    p.walk(5, Vec3(0, -0.1f, 0));
    ASSERT_FALSE(pusher.hits.empty());
    EXPECT_EQ(pusher.hits.front().body, crate.get<PhysicsBody>());
    EXPECT_NEAR(pusher.hits.front().moveDirection.y, -1, 1e-5f);
    EXPECT_NEAR(crate.position().x, 0, 0.01f);
    EXPECT_TRUE(p.player.isGrounded()) << "a body's top counts as ground";
}

TEST(Capsule, RecoversFromStartingInsideGeometry) {
    CapsuleScene p;
    p.player.object().setPosition(Vec3(2.2f, 0.05f, 0)); // 0.2 m into the wall
    // Even a zero move resolves the overlap. The bounds ask for a short push back to the face, not
    // a throw across the room.
    p.player.move(Vec3(0));
    EXPECT_LE(p.feet().x, 2.0f + 1e-3f);
    EXPECT_GT(p.feet().x, 1.9f);
}

TEST(Capsule, WithoutCollisionsItPassesThroughEverything) {
    CapsuleScene p;
    p.player.detectCollisions = false;
    p.walk(50, Vec3(0.1f, 0, 0));
    EXPECT_NEAR(p.feet().x, 5, 1e-4f);
    EXPECT_FALSE(p.player.isGrounded());
    // At x = 5 the capsule is past the wall, and a ray through its place finds nothing: without
    // collisions it is hidden from queries too.
    EXPECT_FALSE(p.world->raycast(Vec3(5, 1, -3), Vec3(0, 0, 1), 6));
}

TEST(Capsule, DoesNothingWhileSwitchedOff) {
    CapsuleScene p;
    p.player.setEnabled(false);
    p.player.move(Vec3(1, 0, 0));
    EXPECT_EQ(p.feet().x, 0);
    // Takes effect at once: the next move works without a world step in between.
    p.player.setEnabled(true);
    p.player.move(Vec3(1, 0, 0));
    EXPECT_NEAR(p.feet().x, 1, 1e-5f);
}

TEST(Capsule, IsSeenByRaysAsTheObjectItMoves) {
    CapsuleScene p;
    p.player.object().setTag("Player");
    p.walk(5, Vec3(0, 0, 0.1f));
    auto hit = p.world->raycast(Vec3(0, 1, -5), Vec3(0, 0, 1), 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->tag(), "Player");
    EXPECT_EQ(hit->collider, nullptr);
    // The capsule stands at z = 0.5 after the walk, so its near side is at 0 and 5 m from the
    // ray's start. At its old place the distance would be 4.5.
    EXPECT_NEAR(hit->distance, 5, 0.01f);
}

} // namespace
} // namespace nl::test

namespace nl::test {
namespace {

// The player's object may carry a body too: kinematic while walking, released when caught.
TEST(Capsule, ShareItsObjectWithABodyThatFallsWhenReleased) {
    CapsuleScene p;
    auto& body = p.player.object().add<PhysicsBody>();
    body.isKinematic = true;
    SceneObject& zone = p.box("Zone", Vec3(1, 1, 0), Vec3(0.5f), true);
    auto& heard = zone.add<Recorder>();
    // The trigger zone fills x = 0.75 to 1.25. The capsule stops at 1.98 with its back at 1.48, so
    // it has both entered and left.
    p.walk(40, Vec3(0.1f, -0.05f, 0));
    EXPECT_NEAR(p.feet().x, 2.5f - 0.5f - kSkin, 0.01f) << "its own body does not block it";
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"enter Player", "exit Player"}));
    p.player.object().setPosition(Vec3(0, 3, 0));
    body.isKinematic = false;
    p.steps(100);
    EXPECT_NEAR(p.feet().y, 0, 0.05f) << "the capsule is the falling body's shape";
}

} // namespace
} // namespace nl::test
