/*
 * Moves a player capsule into a crate and checks when the pusher component sets the crate in
 * motion. Each case loads a fresh scene, lets it settle, makes a single capsule move and reads the
 * crate's velocity before another frame runs. Further frames then show whether the crate really
 * slid, and in which direction.
 */
#include "game/player/pushRigidbody.h"
#include "platform/physics/CharacterCapsule.h"
#include "platform/physics/PhysicsBody.h"
#include "tests/support/GameFixture.h"

#include <string>

namespace nl {
namespace {

// A player capsule with the pusher and a 1 m crate resting on the floor at x = 2.
struct PushCase {
    // Becomes the test's name suffix, so it may hold only letters and digits.
    const char* name;
    bool kinematic;
    // Where the capsule starts, then the one displacement it is given. The walking cases start
    // 0.02 above the floor and move down by as much while going 1 m along x.
    Vec3 feet;
    Vec3 move;
    bool pushed;
};

class PushRigidbody : public ::testing::TestWithParam<PushCase> {};

TEST_P(PushRigidbody, PushesLooseBodiesLevelAlongTheWalkOnly) {
    const PushCase& c = GetParam();
    test::GameFixture g;
    auto vec = [](Vec3 v) {
        return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
               "]";
    };
    Scene* s = g.load(R"({"objects": [
      {"name": "Floor", "position": [0, -0.5, 0],
       "components": [{"type": "BoxCollider", "fields": {"size": [40, 1, 40]}}]},
      {"name": "Crate", "position": [2, 0.5, 0], "components": [{"type": "BoxCollider"},
        {"type": "PhysicsBody", "fields": {"mass": 5, "isKinematic": )" +
                      std::string(c.kinematic ? "true" : "false") + R"(}}]},
      {"name": "Player", "tag": "Player", "position": )" +
                      vec(c.feet) + R"(,
       "components": [{"type": "CharacterCapsule"},
                      {"type": "pushRigidbody", "fields": {"pushPower": 2}}]}
    ]})");
    // The crate settles first, so that its start position and velocity are not disturbed by
    // landing.
    g.frames(5);
    SceneObject& crate = *s->findPath("Crate");
    PhysicsBody& body = *crate.get<PhysicsBody>();
    const Vec3 before = crate.position();

    CharacterCapsule& capsule = *s->findPath("Player")->get<CharacterCapsule>();
    capsule.move(c.move);
    // Without proof of contact, the cases that expect no push would also pass if the capsule never
    // reached the crate.
    bool hitCrate = false;
    for (const CapsuleHit& hit : capsule.lastHits())
        hitCrate |= hit.object == &crate;
    ASSERT_TRUE(hitCrate) << "the move must reach the crate";
    if (c.pushed) {
        // The slight downward part of the move is dropped, leaving (1, 0, 0) x 2: a velocity of 2
        // along x, whatever the crate's mass of 5.
        EXPECT_NEAR(body.velocity().x, 2, 1e-4f) << "level walk direction x pushPower";
        EXPECT_NEAR(body.velocity().y, 0, 1e-4f);
        EXPECT_NEAR(body.velocity().z, 0, 1e-4f);
    } else {
        EXPECT_NEAR(glm::length(body.velocity()), 0, 1e-3f);
    }
    g.frames(10);
    // Compares two truth values: the crate must have slid more than 0.05 exactly when a push is
    // expected.
    EXPECT_EQ(crate.position().x - before.x > 0.05f, c.pushed) << crate.position().x;
    EXPECT_NEAR(crate.position().z, before.z, 0.03f) << "pushed along the walk only";
}

// Stepping down starts with the feet at 1.5 and moves 0.6 down to 0.9, past the crate's top at 1.
// That contact is from above and must not push.
INSTANTIATE_TEST_SUITE_P(Cases, PushRigidbody,
                         ::testing::Values(PushCase{"WalkingIntoIt", false, Vec3(0, 0.02f, 0),
                                                    Vec3(1, -0.02f, 0), true},
                                           PushCase{"WalkingIntoAKinematicOne", true,
                                                    Vec3(0, 0.02f, 0), Vec3(1, -0.02f, 0), false},
                                           PushCase{"SteppingDownOntoIt", false, Vec3(2, 1.5f, 0),
                                                    Vec3(0, -0.6f, 0), false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace nl
