/*
 * Drives one Animator on a door through its whole behaviour: starting and restarting states,
 * triggers, bools, exit times, speed, switching off, and bad input. Calls made between frames or
 * in a script's update are requests; the frame's later pose pass enters the state at time 0 and
 * writes its pose, and time advances from the next frame on. Hence the pattern of one frame to
 * enter a state, followed by the time under test. Warnings are counted through the test engine's
 * log.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/Behaviour.h"
#include "tests/platform/animation/AnimationTestSupport.h"
#include "tests/support/TestEngine.h"

#include <functional>
#include <gtest/gtest.h>

namespace nl {
namespace {

using test::track;
using test::turnY;
using test::yawOf;

constexpr float kDt = 1.f / 64; // exact in binary, so frame sums hit key times exactly

/// Runs gameplay code inside the frame's update pass.
struct Script : Behaviour {
    std::function<void()> onUpdate;
    void update() override {
        // Calling an empty std::function throws, so a script without a callback has to be skipped.
        if (onUpdate)
            onUpdate();
    }
};

class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() {
        installAnimation(t.engine);
        scene = &t.scene();
        door = &scene->createObject("Door");
        anim = &door->add<Animator>();
        AnimationClip idle;
        idle.name = "Idle";
        // One key at 0 still writes a pose, so Idle keeps turning the door back to yaw 0. Tests
        // that look for an untouched door rely on this when they set 10 degrees by hand.
        idle.tracks = {track("localRotation", {{0, {0, 0, 0}}})};
        anim->states = {idle, turnY("Open", 0, 90), turnY("Close", 90, 0)};
        anim->defaultState = "Idle";
        anim->parameters = {
            {"open", "trigger", false}, {"JAIL", "bool", false}, {"idle", "trigger", false}};
        // One frame lets the animator start, so every test begins with Idle entered and at time 0.
        frames(1);
    }
    void frames(int n) { t.frames(n, kDt); }
    void seconds(float s) { frames(static_cast<int>(s / kDt + 0.5f)); }
    void addTransition(std::string from, std::string to, std::vector<AnimatorCondition> conditions,
                       bool hasExitTime = false, float exitTime = 1) {
        anim->transitions.push_back(
            {std::move(from), std::move(to), std::move(conditions), hasExitTime, exitTime});
    }

    test::TestEngine t;
    Scene* scene = nullptr;
    SceneObject* door = nullptr;
    Animator* anim = nullptr;
};

struct PoseCase {
    float seconds;
    float yaw;
};

class DoorPose : public AnimatorTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(DoorPose, OpenSwingsNinetyDegreesOverOneSecondAndHolds) {
    anim->playFromStart("Open");
    frames(1); // the state starts in this frame's pose pass, at its time 0
    EXPECT_NEAR(yawOf(*door), 0, 1e-3f);
    seconds(GetParam().seconds);
    EXPECT_NEAR(yawOf(*door), GetParam().yaw, 1e-3f);
    EXPECT_TRUE(anim->isPlaying("Open"));
}

// The swing is 90 degrees in 1 s, so 0.25 s is 16 frames and 22.5 degrees. Three seconds lies past
// the end and has to hold 90, with Open still counted as playing.
INSTANTIATE_TEST_SUITE_P(Times, DoorPose,
                         ::testing::Values(PoseCase{0.25f, 22.5f}, PoseCase{0.5f, 45},
                                           PoseCase{1, 90}, PoseCase{3, 90}));

TEST_F(AnimatorTest, StartsInTheDefaultState) {
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_NEAR(anim->stateTime(), kDt * 0, 1e-6f);
}

struct PlayCase {
    bool fromStart;
    float expectedTime;
};

class PlayAgain : public AnimatorTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayAgain, PlayContinuesAndPlayFromStartRestarts) {
    anim->play("Open");
    frames(1);
    seconds(0.5f);
    // The state stands at 0.5 s here. Playing it again leaves it running, so one more frame gives
    // 0.515625 s and about 46.4 degrees; playing from the start gives time 0 and yaw 0.
    GetParam().fromStart ? anim->playFromStart("Open") : anim->play("Open");
    frames(1);
    EXPECT_EQ(anim->currentState(), "Open");
    EXPECT_NEAR(anim->stateTime(), GetParam().expectedTime, 1e-5f);
    EXPECT_NEAR(yawOf(*door), GetParam().expectedTime * 90, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Modes, PlayAgain,
                         ::testing::Values(PlayCase{false, 0.5f + kDt}, PlayCase{true, 0}));

struct OrderCase {
    std::vector<std::string> calls;
    std::string shown;
};

class SameFrame : public AnimatorTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SameFrame, TheLastPlayOfAFrameWinsAndShowsThatFrame) {
    auto& script = door->add<Script>();
    // The calls are made from a script's update, which runs before the pose pass, so the frame
    // that asks for a state also shows it.
    script.onUpdate = [&] {
        for (const std::string& state : GetParam().calls)
            anim->playFromStart(state);
        script.onUpdate = nullptr;
    };
    frames(1);
    EXPECT_EQ(anim->currentState(), GetParam().shown);
    // Close begins at 90 degrees and Open at 0, so the yaw tells which of the two wrote its first
    // pose.
    EXPECT_NEAR(yawOf(*door), GetParam().shown == "Close" ? 90 : 0, 1e-3f)
        << "time-0 pose in the same frame";
}

// In the last case the unknown name comes after a valid one and must not cancel it.
INSTANTIATE_TEST_SUITE_P(Calls, SameFrame,
                         ::testing::Values(OrderCase{{"Open", "Close"}, "Close"},
                                           OrderCase{{"Close", "Open"}, "Open"},
                                           OrderCase{{"Close", "Nope"}, "Close"}));

TEST_F(AnimatorTest, ATriggerFiresItsTransitionOnceAndIsConsumed) {
    addTransition("Idle", "Open", {{"open"}});
    anim->setTrigger("open");
    EXPECT_TRUE(anim->isTriggerSet("open"));
    frames(1);
    EXPECT_EQ(anim->currentState(), "Open");
    EXPECT_FALSE(anim->isTriggerSet("open"));
    // Going back to Idle puts the transition in reach again; a trigger still set would open the
    // door within these two frames.
    anim->play("Idle");
    frames(2);
    EXPECT_EQ(anim->currentState(), "Idle") << "a consumed trigger does not fire again";
}

TEST_F(AnimatorTest, AResetTriggerFiresNothing) {
    // The from state "*" matches any current state, as does the empty string used in the next
    // test.
    addTransition("*", "Open", {{"open"}});
    anim->setTrigger("open");
    anim->resetTrigger("open");
    frames(2);
    EXPECT_EQ(anim->currentState(), "Idle");
}

TEST_F(AnimatorTest, AnAnyStateTransitionDoesNotRestartItsOwnTarget) {
    addTransition("", "Open", {{"open"}});
    anim->setTrigger("open");
    frames(1);
    seconds(0.5f);
    // Open is already the target, so the trigger finds no transition to fire: the state runs on to
    // 0.5 s plus one frame, and the trigger stays set.
    anim->setTrigger("open");
    frames(1);
    EXPECT_NEAR(anim->stateTime(), 0.5f + kDt, 1e-5f);
    EXPECT_TRUE(anim->isTriggerSet("open")) << "left set until a transition consumes it";
}

TEST_F(AnimatorTest, ABoolHoldsItsStateUntilItChanges) {
    addTransition("Idle", "Open", {{"JAIL", true}});
    // The two transitions mirror each other on one bool, so its value alone decides whether the
    // door is open or closing.
    addTransition("Open", "Close", {{"JAIL", false}});
    anim->setBool("JAIL", true);
    EXPECT_TRUE(anim->getBool("JAIL"));
    frames(1);
    seconds(0.5f);
    EXPECT_EQ(anim->currentState(), "Open");
    EXPECT_NEAR(anim->stateTime(), 0.5f, 1e-5f) << "a bool that stays true does not restart";
    anim->setBool("JAIL", false);
    frames(1);
    EXPECT_EQ(anim->currentState(), "Close");
}

TEST_F(AnimatorTest, AnExitTimeTransitionWaitsForTheNormalisedTime) {
    // With an exit time the list of conditions may be empty. The clip lasts 1 s, so 0.75 is
    // reached after 48 frames: at 0.5 it still waits, and 16 frames later it leaves.
    addTransition("Open", "Idle", {}, true, 0.75f);
    anim->play("Open");
    frames(1);
    seconds(0.5f);
    EXPECT_EQ(anim->currentState(), "Open");
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-5f);
    seconds(0.25f);
    EXPECT_EQ(anim->currentState(), "Idle");
}

TEST_F(AnimatorTest, ATransitionWithoutConditionOrExitTimeIsIgnoredWithAWarning) {
    addTransition("Idle", "Open", {});
    frames(3);
    EXPECT_EQ(anim->currentState(), "Idle");
    // Three frames pass over the same transition, yet the warning is logged once.
    EXPECT_EQ(t.logged("has no condition and no exit time"), 1);
}

TEST_F(AnimatorTest, SwitchingTheObjectOffAndOnStartsOverFromTheDefaults) {
    // The transition starts from any state, so if JAIL outlived the switch off and on, the door
    // would open again in the frame below.
    addTransition("*", "Open", {{"JAIL", true}});
    anim->setBool("JAIL", true);
    frames(1);
    seconds(0.5f);
    anim->setTrigger("idle");
    door->setActive(false);
    door->setActive(true);
    // Checked before another frame runs: switching the object on has to restore the default state
    // and parameters by itself.
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_FALSE(anim->getBool("JAIL"));
    EXPECT_FALSE(anim->isTriggerSet("idle"));
    frames(1);
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_NEAR(yawOf(*door), 0, 1e-3f);
}

TEST_F(AnimatorTest, SpeedScalesTimeWithoutAJump) {
    anim->play("Open");
    frames(1);
    seconds(0.25f);
    anim->setSpeed(2);
    // A new speed applies from now on and must not rescale the time already played, which would
    // jump from 0.25 to 0.5. The next 0.25 s counts double, giving 0.75 s and 67.5 degrees.
    EXPECT_NEAR(anim->stateTime(), 0.25f, 1e-5f);
    seconds(0.25f);
    EXPECT_NEAR(yawOf(*door), 67.5f, 1e-3f);
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesThePose) {
    anim->play("Open");
    frames(1);
    seconds(0.25f);
    scene->time().timeScale = 0;
    seconds(1);
    EXPECT_NEAR(yawOf(*door), 22.5f, 1e-3f);
}

TEST_F(AnimatorTest, ADisabledControllerWritesNoPose) {
    anim->setEnabled(false);
    anim->play("Open");
    // Ten degrees is a pose that neither Idle nor the start of Open would write, so finding it
    // unchanged shows that no pose was written.
    door->setLocalEulerAngles({0, 10, 0});
    seconds(0.5f);
    EXPECT_NEAR(yawOf(*door), 10, 1e-3f);
    // A disabled controller also leaves the animation system's list, where it was the sole entry.
    EXPECT_EQ(scene->system<AnimationSystem>()->size(), 0u);
}

TEST_F(AnimatorTest, TracksMoveScaleAndSwitchOtherObjects) {
    SceneObject& drawer = scene->createObject("Drawer", door);
    SceneObject& light = scene->createObject("Light", door);
    light.setActive(false);
    AnimationClip slide;
    slide.name = "Slide";
    slide.tracks = {track("localPosition", {{0, {0, 0, 0}}, {1, {0, 0, 0.4f}}}, &drawer),
                    track("localScale", {{0, {1, 1, 1}}, {1, {2, 2, 2}}}, &drawer),
                    track("active", {{0, {}, false}, {0.5f, {}, true}}, &light)};
    // A state added after the animator has started can still be played by name.
    anim->states.push_back(slide);
    anim->play("Slide");
    frames(1);
    seconds(0.25f);
    // A quarter of the way along: 0.25 of 0.4 is 0.1, and the scale from 1 to 2 stands at 1.25.
    // The light's key at 0.5 is not reached until the second quarter.
    EXPECT_NEAR(drawer.localPosition().z, 0.1f, 1e-5f);
    EXPECT_NEAR(drawer.localScale().x, 1.25f, 1e-5f);
    EXPECT_FALSE(light.activeSelf());
    seconds(0.25f);
    EXPECT_TRUE(light.activeSelf());
    EXPECT_NEAR(yawOf(*door), 0, 1e-3f) << "tracks with a target leave the owner alone";
}

TEST_F(AnimatorTest, ARemovedTargetIsSkipped) {
    SceneObject& leaf = scene->createObject("Leaf", door);
    AnimationClip swing = turnY("Swing", 0, 90);
    swing.tracks[0].target.set(&leaf);
    anim->states.push_back(swing);
    anim->play("Swing");
    frames(1);
    scene->remove(leaf);
    // Set after the leaf is gone, so a swing that fell back to the owner would overwrite it.
    door->setLocalEulerAngles({0, 10, 0});
    seconds(0.5f);
    EXPECT_NEAR(yawOf(*door), 10, 1e-3f) << "the owner does not stand in for a removed target";
}

using Call = std::function<void(Animator&)>;

struct BadNameCase {
    const char* what;
    Call call;
    const char* logged;
};

class BadNames : public AnimatorTest, public ::testing::WithParamInterface<BadNameCase> {};

TEST_P(BadNames, WarnOncePerNameAndChangeNothing) {
    // Called twice on purpose: the same bad name has to be reported once, not once per call.
    GetParam().call(*anim);
    GetParam().call(*anim);
    // Conditions are looked at while frames run, so that case needs them before its warning
    // appears.
    frames(2);
    EXPECT_EQ(t.logged(GetParam().logged), 1) << GetParam().what;
    // Counts every warning from this animator, so a second one with different wording fails too.
    EXPECT_EQ(t.logged("Door: Animator:"), 1) << "names the object and the component";
    EXPECT_EQ(anim->currentState(), "Idle");
}

INSTANTIATE_TEST_SUITE_P(
    Calls, BadNames,
    ::testing::Values(BadNameCase{"play", [](Animator& a) { a.play("Opne"); },
                                  "unknown state \"Opne\""},
                      BadNameCase{"from start", [](Animator& a) { a.playFromStart("Opne"); },
                                  "unknown state \"Opne\""},
                      BadNameCase{"trigger", [](Animator& a) { a.setTrigger("opne"); },
                                  "unknown parameter \"opne\""},
                      BadNameCase{"bool", [](Animator& a) { a.setBool("jail", true); },
                                  "unknown parameter \"jail\""},
                      BadNameCase{"bool as trigger", [](Animator& a) { a.setTrigger("JAIL"); },
                                  "\"JAIL\" is a bool, not a trigger"},
                      BadNameCase{"trigger as bool", [](Animator& a) { a.setBool("open", true); },
                                  "\"open\" is a trigger, not a bool"},
                      BadNameCase{"condition",
                                  [](Animator& a) {
                                      // The double call adds this transition twice, and both share
                                      // the one warning for the name.
                                      a.transitions.push_back({"Idle", "Open", {{"nope"}}});
                                  },
                                  "unknown parameter \"nope\""},
                      BadNameCase{"type",
                                  [](Animator& a) {
                                      a.parameters.push_back({"x", "float", false});
                                      a.setBool("x", true);
                                  },
                                  "parameter \"x\" has unknown type \"float\""}));

struct BadTrackCase {
    const char* property;
    std::vector<Keyframe> keys;
    const char* logged;
};

class BadTracks : public AnimatorTest, public ::testing::WithParamInterface<BadTrackCase> {};

TEST_P(BadTracks, AreSkippedWithOneWarning) {
    AnimationClip bad;
    bad.name = "Bad";
    // The state itself is valid and plays; its single track is what has to be left out.
    bad.tracks = {track(GetParam().property, GetParam().keys)};
    anim->states.push_back(bad);
    anim->play("Bad");
    seconds(0.5f);
    EXPECT_EQ(t.logged(GetParam().logged), 1);
    // Zero is what Idle left behind. Both cases hold keys that would turn the door well away from
    // it by now, so an applied track shows up here.
    EXPECT_NEAR(yawOf(*door), 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, BadTracks,
    ::testing::Values(BadTrackCase{"rotation",
                                   {{0, {0, 0, 0}}, {1, {0, 90, 0}}},
                                   "unknown track property \"rotation\""},
                      BadTrackCase{"localRotation",
                                   {{1, {0, 90, 0}}, {0, {0, 45, 0}}},
                                   "localRotation keys are not in increasing time order"}));

} // namespace
} // namespace nl
