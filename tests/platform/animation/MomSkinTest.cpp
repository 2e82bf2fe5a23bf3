/*
 * Checks how MomSkin turns a bone towards a target on top of what an Animator writes to the same
 * bone. The fixture builds a figure with a nodding head and a target to its right, and runs one
 * frame so that both components have acted before a test begins. Tests then change the target, the
 * weight or the enabled flags, run frames and measure the angle left between the head's forward
 * axis and the target.
 */
#include "platform/animation/MomSkin.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "tests/platform/animation/AnimationTestSupport.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

constexpr float kDt = 1.f / 50;

// A figure whose idle nods its head; the head is turned towards a target standing to its right.
class MomSkinTest : public ::testing::Test {
  protected:
    MomSkinTest() {
        installAnimation(t.engine);
        Scene& scene = t.scene();
        figure = &scene.createObject("Figure");
        head = &scene.createObject("Head", figure);
        head->setLocalPosition({0, 1.6f, 0});
        target = &scene.createObject("Target");
        target->setPosition({3, 0, 0});
        Animator& anim = figure->add<Animator>();
        AnimationClip idle = test::turnY("Idle", -10, 10, 1, true);
        // The clip belongs to the figure's Animator but has to move the head, so its track is
        // pointed there.
        idle.tracks[0].target.set(head);
        anim.states = {idle};
        skin = &figure->add<MomSkin>();
        skin->bone.set(head);
        skin->target.set(target);
        // Lifts the aim point to head height, so the wanted direction is level and a pure turn
        // about y reaches it.
        skin->targetOffset = {0, 1.6f, 0};
        t.frames(1, kDt);
    }
    float angleToTarget() const {
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN;
        // hence the clamp.
        const Vec3 to = glm::normalize(target->position() + skin->targetOffset - head->position());
        return glm::degrees(std::acos(std::clamp(glm::dot(head->forward(), to), -1.f, 1.f)));
    }

    test::TestEngine t;
    SceneObject *figure = nullptr, *head = nullptr, *target = nullptr;
    MomSkin* skin = nullptr;
};

TEST_F(MomSkinTest, WhileOnTheHeadFacesTheTargetOverTheAnimationAndFollowsIt) {
    for (int i = 0; i < 20; ++i) {
        t.frames(1, kDt);
        EXPECT_LT(angleToTarget(), 0.5f) << "frame " << i;
    }
    target->setPosition({-2, 0, 4});
    figure->setEulerAngles({0, 40, 0});
    // One frame has to be enough after both the target and the figure have moved: the turn is
    // immediate, not eased.
    t.frames(1, kDt);
    EXPECT_LT(angleToTarget(), 0.5f);
}

TEST_F(MomSkinTest, HalfWeightTurnsHalfWayAndOffLeavesTheAnimationAlone) {
    skin->setEnabled(false);
    t.frames(1, kDt);
    const float animated = angleToTarget();
    EXPECT_GT(animated, 60) << "the nod alone looks ahead, not right";
    skin->weight = 0.5f;
    skin->setEnabled(true);
    t.frames(1, kDt);
    // The nod moves on by 0.4 degrees in the extra frame (20 degrees per second at 1/50 s), well
    // within the tolerance.
    EXPECT_NEAR(angleToTarget(), animated / 2, 6.f);
}

TEST_F(MomSkinTest, SwitchedOffWithoutAnAnimationThePartReturnsToItsRest) {
    figure->get<Animator>()->setEnabled(false);
    skin->setEnabled(false);
    // Set while the skin is off, so this is the rest pose it has to give back later.
    head->setLocalRotation(quatFromEulerDegrees({0, 15, 0}));
    skin->setEnabled(true);
    t.frames(3, kDt);
    EXPECT_LT(angleToTarget(), 0.5f);
    // No frame runs before the check: disabling itself must restore the rotation.
    skin->setEnabled(false);
    EXPECT_NEAR(test::yawOf(*head), 15, 1e-3f);
}

TEST_F(MomSkinTest, WithoutATargetNothingTurnsAndNothingFails) {
    skin->target.set(nullptr);
    figure->get<Animator>()->setEnabled(false);
    head->setLocalRotation(Quat(1, 0, 0, 0));
    t.frames(3, kDt);
    EXPECT_NEAR(test::yawOf(*head), 0, 1e-3f);
}

} // namespace
} // namespace nl
