/*
 * Checks that joints hold bodies together: a bob on a hinge, a limp body of several parts, a copy
 * of it, and a joint with an unknown type. The tests measure distances between parts while the
 * world steps, since the bodies are free to move as a whole. For the limp body they also check
 * that the parts fall asleep together and that joints survive a rebuilt body.
 */
#include "tests/platform/physics/LimpBody.h"
#include "tests/platform/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

namespace nl::test {
namespace {

// Distance from the first part, taken as the pelvis, to the farthest one; it grows when a joint
// lets go. The list must not be empty, as front() is read unchecked.
float spread(const LimpBody& limp) {
    float worst = 0;
    const Vec3 pelvis = limp.parts.front()->object().position();
    for (const PhysicsBody* p : limp.parts)
        worst = std::max(worst, glm::length(p->object().position() - pelvis));
    return worst;
}

TEST(PhysicsJoint, AHingeKeepsABobAtItsPivotWhileItSwings) {
    PhysicsScene p;
    SceneObject& post = p.box("Post", {0, 3, 0}, {0.1f, 0.1f, 0.1f});
    post.add<PhysicsBody>().isKinematic = true;
    SceneObject& bob = p.ball("Bob", {1, 3, 0}, 0.1f);
    auto& hinge = bob.add<PhysicsJoint>();
    hinge.connectedBody.set(post.get<PhysicsBody>());
    hinge.type = "hinge";
    // In the bob's own space, so from x = 1 this puts the pivot at the post's centre and the arm
    // is 1 m long. The lowest point of the swing is then y = 2.
    hinge.anchor = {-1, 0, 0};
    hinge.axis = {0, 0, 1};
    hinge.lowerLimit = -180;
    hinge.upperLimit = 180;
    float lowest = 3;
    for (int i = 0; i < 100; ++i) {
        p.steps(1);
        EXPECT_NEAR(glm::length(bob.position() - post.position()), 1, 0.03f);
        lowest = std::min(lowest, bob.position().y);
    }
    EXPECT_LT(lowest, 2.1f) << "it swings down through the bottom";
    EXPECT_NEAR(bob.position().z, 0, 0.01f) << "only about the hinge axis";
    // Without the joint the bob falls free.
    hinge.setEnabled(false);
    p.steps(50);
    EXPECT_GT(glm::length(bob.position() - post.position()), 2);
}

TEST(PhysicsJoint, ALimpBodyFallsHeldTogetherAndSleepsWithinAFewSeconds) {
    PhysicsScene p;
    p.floor();
    LimpBody limp = makeLimpBody(*p.scene, "Limp", {0, 0.2f, 0});
    limp.parts[1]->addImpulse({0, 0, 60}); // a push in the chest: it folds and falls back
    // Stays -1 until one step finds all parts asleep at once, which also ends the loop.
    int sleptAt = -1;
    for (int i = 0; i < 50 * 6 && sleptAt < 0; ++i) {
        p.steps(1);
        ASSERT_LT(spread(limp), 1.6f) << "the parts stay joined";
        bool all = true;
        for (const PhysicsBody* b : limp.parts)
            all = all && b->isSleeping();
        if (all)
            sleptAt = i;
    }
    ASSERT_GE(sleptAt, 0) << "asleep within 6 s";
    EXPECT_LT(limp.parts[1]->object().position().y, 0.6f) << "the chest lies on the floor";
    const Vec3 at = limp.parts[2]->object().position();
    p.steps(100);
    // Compared exactly: a sleeping part may not creep at all during these two seconds.
    EXPECT_EQ(limp.parts[2]->object().position(), at);
    for (const PhysicsBody* b : limp.parts)
        EXPECT_TRUE(b->isSleeping());
}

TEST(PhysicsJoint, ARebuiltBodyIsJoinedAgainAndACopyIsJoinedToItsOwnParts) {
    PhysicsScene p;
    p.floor();
    LimpBody limp = makeLimpBody(*p.scene, "Limp", {0, 0.5f, 0});
    p.steps(5);
    // Switching a volume rebuilds the head's body: the new one must be held again.
    limp.parts[2]->object().get<BoxCollider>()->setEnabled(false);
    limp.parts[2]->object().get<BoxCollider>()->setEnabled(true);
    SceneObject& copy = p.scene->spawn(*limp.root, {5, 0.5f, 0}, Quat(1, 0, 0, 0));
    p.steps(150);
    EXPECT_LT(spread(limp), 1.6f);
    SceneObject* copyPelvis = copy.findChild("Pelvis");
    SceneObject* copyHead = copy.findChild("Head");
    ASSERT_TRUE(copyPelvis && copyHead);
    // The copied joint must name the copy's own chest. One still tied to the original would pull
    // the head back towards x = 0.
    EXPECT_EQ(copyHead->get<PhysicsJoint>()->connectedBody.object(), copy.findChild("Chest"));
    EXPECT_LT(glm::length(copyHead->position() - copyPelvis->position()), 1.6f);
    EXPECT_GT(copyHead->position().x, 4) << "joined to its own parts, not the original's";
}

TEST(PhysicsJoint, AnUnknownTypeIsReportedAndWorksAsACone) {
    PhysicsScene p;
    // This ball ignores gravity but is not fixed, so the hanging one drags it down. That is why
    // the distance is checked below and not a position.
    SceneObject& a = p.ball("A", {0, 3, 0}, 0.1f, 1, false);
    SceneObject& b = p.ball("B", {0, 2.5f, 0}, 0.1f);
    auto& j = b.add<PhysicsJoint>();
    j.connectedBody.set(a.get<PhysicsBody>());
    j.type = "spring";
    j.anchor = {0, 0.5f, 0};
    p.steps(50);
    EXPECT_EQ(p.t.logged("\"spring\" is neither"), 1);
    EXPECT_NEAR(glm::length(b.position() - a.position()), 0.5f, 0.05f);
}

} // namespace
} // namespace nl::test
