/*
 * Checks that AddforceItems pushes a loose object away from the player once, harder the farther
 * away it is. The bodies have no gravity, so their velocity shows the push directly.
 */
#include "game/items/AddforceItems.h"
#include "platform/physics/PhysicsBody.h"
#include "tests/support/GameFixture.h"

namespace nl::test {
namespace {

constexpr float kStep = 1.f / 50.f;

// The text begins with a comma, so it has to follow another object in the list.
std::string looseObject(const std::string& name, float x, bool withBody = true) {
    return R"(, {"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 5, 0], "components": [{"type": "SphereCollider", "fields": {"radius": 0.1}})" +
           (withBody ? R"(, {"type": "PhysicsBody", "fields": {"mass": 2, "useGravity": false}})" : "") +
           R"(, {"type": "AddforceItems"}]})";
}

TEST(AddforceItemsTest, PushesOnceAwayFromThePlayerInProportionToTheDistance) {
    GameFixture g;
    Scene* scene = g.load(R"({"objects": [{"name": "Player", "position": [0, 5, 0]})" +
                          looseObject("Near", 1) + looseObject("Far", -3) + looseObject("AtPlayer", 0) +
                          looseObject("NoBody", 2, false) + "]}");
    ASSERT_NE(scene, nullptr);
    g.frames(2, kStep);
    auto velocity = [&](const char* name) { return scene->findPath(name)->get<PhysicsBody>()->velocity(); };
    // Velocity change = force x step / mass, force = 100 x distance.
    EXPECT_NEAR(velocity("Near").x, 100 * 1 * kStep / 2, 1e-3f);
    // With a step of 0.02 and mass 2, Near gets 100 x 1 x 0.02 / 2 = 1 along x, and Far gets -3.
    EXPECT_NEAR(velocity("Far").x, -100 * 3 * kStep / 2, 1e-3f);
    // At zero distance there is no direction to push in, and the body must simply stay at rest.
    EXPECT_NEAR(glm::length(velocity("AtPlayer")), 0, 1e-6f);
    // Two frames have run, yet the object without a body is reported once.
    EXPECT_EQ(g.logged("reference 'PhysicsBody' is not set"), 1);

    // A catch switches the push off, the next opening on again: no second push.
    for (const char* name : {"Near", "Far"}) {
        SceneObject& o = *scene->findPath(name);
        // Stopped first, so that any speed found after re-enabling could come only from a second
        // push.
        o.get<PhysicsBody>()->setVelocity({0, 0, 0});
        o.get<AddforceItems>()->setEnabled(false);
        g.frames(1, kStep);
        o.get<AddforceItems>()->setEnabled(true);
    }
    g.frames(3, kStep);
    EXPECT_NEAR(glm::length(velocity("Near")), 0, 1e-6f);
    EXPECT_NEAR(glm::length(velocity("Far")), 0, 1e-6f);
    // The scene text sets no player reference, so the component must have found the object itself.
    EXPECT_EQ(scene->findPath("Near")->get<AddforceItems>()->player.get(), scene->findPath("Player"));
}

} // namespace
} // namespace nl::test
