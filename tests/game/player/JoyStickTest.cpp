/*
 * Drives the on-screen stick with simulated touches and checks what it writes in response: its
 * direction, idle flag, handle position, head-bob animation and footstep objects. The fixture
 * loads the shared stick scene for each test, and every touch uses pointer 0, with a frame run
 * after each input so the components can react. Day counter and ground flags are planted on the
 * neighbouring components before the press, because the animation and footsteps are chosen from
 * them while the stick is held.
 */
#include "game/player/JoyStick.h"
#include "game/flow/DaysManager.h"
#include "game/player/PITIO.h"
#include "platform/animation/Animator.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UiRect.h"
#include "tests/game/player/StickScene.h"
#include "tests/support/GameFixture.h"

#include <glm/geometric.hpp>

namespace nl::test {
namespace {

struct StickFixture : ::testing::Test {
    GameFixture g;
    Scene* s = nullptr;
    JoyStick* stick = nullptr;

    // A failed ASSERT here makes GoogleTest skip the test body, so the tests use the scene without
    // checking it again. The frame gives the components one update before the first touch.
    void SetUp() override {
        s = g.load(kStickScene);
        ASSERT_NE(s, nullptr);
        g.frames(1);
        stick = s->find("Stick")->get<JoyStick>();
    }
    Input& input() { return s->system<InputSystem>()->input(); }
    Vec2 handle() { return s->find("Handle")->get<UiRect>()->anchoredPosition; }
    std::string headBob() { return s->find("HeadBob")->get<Animator>()->currentState(); }
    bool active(const char* name) { return s->findPath(name)->activeSelf(); }
    void press(Vec2 at) {
        input().pointerDown(0, at);
        g.frames(1);
    }
};

// One finger position in screen pixels, with the direction and the handle offset from the centre
// that it must produce.
struct DirectionCase {
    const char* name;
    Vec2 finger;
    Vec2 direction;
    Vec2 handle;
};

TEST_F(StickFixture, DirectionAndHandleFollowTheFinger) {
    // The handle travels a third of the container's 200 units, about 66.7, when the direction has
    // length 1.
    const float edge = 200.f / 3;
    const Vec2 beyond = glm::normalize(Vec2(2, 1));
    // The direction is the finger's offset from (640, 360) divided by the half size of 100: x 690
    // gives 50 / 100 = 0.5. The corner case gives (2, 1), longer than 1, so it is normalised.
    // Screen y grows upwards, hence -1 at y 260.
    const DirectionCase cases[] = {
        {"centre", {640, 360}, {0, 0}, {0, 0}},
        {"half way right", {690, 360}, {0.5f, 0}, {0.5f * edge, 0}},
        {"right edge", {740, 360}, {1, 0}, {edge, 0}},
        {"bottom edge", {640, 260}, {0, -1}, {0, -edge}},
        {"beyond the corner", {840, 460}, beyond, beyond * edge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        press({640, 360});
        input().pointerMove(0, c.finger);
        g.frames(1);
        EXPECT_NEAR(stick->InputDirection.x, c.direction.x, 1e-4f);
        EXPECT_NEAR(stick->InputDirection.y, c.direction.y, 1e-4f);
        EXPECT_EQ(stick->InputDirection.z, 0);
        EXPECT_NEAR(handle().x, c.handle.x, 1e-3f);
        EXPECT_NEAR(handle().y, c.handle.y, 1e-3f);
        EXPECT_LE(glm::length(stick->InputDirection), 1.0001f);
        // Release before the next case, so that each one starts with a fresh press at the centre.
        input().pointerUp(0, c.finger);
        g.frames(1);
    }
}

// Idle tells whether the stick is held, not whether it is deflected, so a zero direction alone
// does not mean idle.
TEST_F(StickFixture, CentrePressIsNotIdleButPointsNowhere) {
    press({640, 360});
    EXPECT_FALSE(stick->Idle);
    EXPECT_EQ(stick->InputDirection, Vec3(0));
}

TEST_F(StickFixture, PressGivesTheDirectionAtOnceAndReleaseResetsEverything) {
    // With Inside set, the press switches on Steps, which the scene starts inactive; the release
    // checks below therefore see a real change.
    s->find("Tracker")->get<PITIO>()->Inside = true;
    press({690, 360});
    EXPECT_NEAR(stick->InputDirection.x, 0.5f, 1e-4f);
    EXPECT_EQ(headBob(), "Walkkk");
    EXPECT_TRUE(active("Steps"));
    input().pointerUp(0, {690, 360});
    g.frames(1);
    EXPECT_TRUE(stick->Idle);
    EXPECT_EQ(stick->InputDirection, Vec3(0));
    EXPECT_EQ(handle(), Vec2(0));
    EXPECT_EQ(headBob(), "Idleee");
    EXPECT_FALSE(active("Steps"));
    EXPECT_FALSE(active("Grass"));
}

TEST_F(StickFixture, WalkAnimationByDay) {
    // The day is matched exactly: 6 and 1.5 fit no walk animation and leave the head bob in its
    // default state.
    const std::pair<float, const char*> cases[] = {
        {1, "Walkkk"},          {2, "WalkAnimationDay2"}, {3, "WalkAnimationDay2"},
        {4, "WalkAnimationD3"}, {5, "WalkAnimationD3"},   {6, "Idleee"},
        {1.5f, "Idleee"}};
    for (const auto& [day, state] : cases) {
        SCOPED_TRACE(day);
        s->find("Days")->get<DaysManager>()->DaysCounter = day;
        press({700, 380});
        EXPECT_EQ(headBob(), state);
        // The release puts the animator back to Idleee, so day 6 cannot pass or fail on the state
        // left by day 5.
        input().pointerUp(0, {700, 380});
        g.frames(1);
    }
}

TEST_F(StickFixture, FootstepsFollowTheGround) {
    struct Case {
        bool outside, inside, steps, grass;
    };
    // Both flags: the inside rule runs second and wins.
    const Case cases[] = {
        {true, false, false, true}, {false, true, true, false}, {true, true, true, false}};
    PITIO& tracker = *s->find("Tracker")->get<PITIO>();
    for (const auto& c : cases) {
        tracker.Outside = c.outside;
        tracker.Inside = c.inside;
        press({700, 380});
        EXPECT_EQ(active("Steps"), c.steps);
        EXPECT_EQ(active("Grass"), c.grass);
        input().pointerUp(0, {700, 380});
        g.frames(1);
    }
}

// Grass is switched on by hand first, which shows that a press with no flag set neither hides an
// active object nor shows an inactive one.
TEST_F(StickFixture, NeitherGroundFlagKeepsTheFootstepObjectsAsTheyAre) {
    s->findPath("Grass")->setActive(true);
    press({700, 380});
    EXPECT_TRUE(active("Grass"));
    EXPECT_FALSE(active("Steps"));
}

// Pins the order of work in a press: direction and idle flag come before the day lookup, footsteps
// after it. An unset Days reference therefore stops only the later part.
TEST_F(StickFixture, MissingDayCycleEndsThePressAfterTheDirection) {
    s->find("Stick")->get<JoyStick>()->Days.clear();
    s->find("Tracker")->get<PITIO>()->Inside = true;
    press({690, 360});
    EXPECT_NEAR(stick->InputDirection.x, 0.5f, 1e-4f);
    EXPECT_FALSE(stick->Idle);
    EXPECT_FALSE(active("Steps")); // the footstep step never ran
    EXPECT_EQ(g.logged("reference 'Days' is not set"), 1);
}

} // namespace
} // namespace nl::test
