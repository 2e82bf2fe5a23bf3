/*
 * Feeds pointer and mouse events to a FixedTouchField and reads the drag it reports for each
 * frame. The drag is the difference between the followed position now and the one remembered in
 * PointerOld, so the tests step a frame after each change.
 */
#include "game/player/FixedTouchField.h"
#include "platform/input/InputSystem.h"
#include "tests/game/player/StickScene.h"
#include "tests/support/GameFixture.h"

namespace nl::test {
namespace {

struct LookFixture : ::testing::Test {
    GameFixture g;
    Scene* s = nullptr;
    FixedTouchField* look = nullptr;

    void SetUp() override {
        s = g.load(kStickScene);
        ASSERT_NE(s, nullptr);
        g.frames(1);
        look = s->find("Look")->get<FixedTouchField>();
    }
    Input& input() { return s->system<InputSystem>()->input(); }
    Vec2 drag() { return look->TouchDist; }
};

// The press position is the first reference: 900 to 910 and 360 to 365 give (10, 5). After that
// each frame counts from the one before, so 940 gives 30, and a still finger gives zero.
TEST_F(LookFixture, FirstFrameGivesTheMovementSinceThePressThenPerFrameDrags) {
    input().pointerDown(0, {900, 360});
    input().pointerMove(0, {910, 365});
    g.frames(1);
    EXPECT_TRUE(look->Pressed);
    EXPECT_EQ(drag(), Vec2(10, 5));
    input().pointerMove(0, {940, 360});
    g.frames(1);
    EXPECT_EQ(drag(), Vec2(30, -5));
    g.frames(1);
    EXPECT_EQ(drag(), Vec2(0, 0));
}

// The finger moves 50 and lifts before the frame runs; the release wins and those 50 are dropped.
TEST_F(LookFixture, ReleaseStopsTheViewAtOnce) {
    input().pointerDown(0, {900, 360});
    g.frames(1);
    input().pointerMove(0, {950, 360});
    input().pointerUp(0, {950, 360});
    g.frames(1);
    EXPECT_FALSE(look->Pressed);
    EXPECT_EQ(drag(), Vec2(0));
}

// The pointer id is used as an index into the touch list; ids that are not a valid index (the
// mouse, or a second finger after the first lifted) follow the mouse position instead.
TEST_F(LookFixture, PointerIdThatIsNoTouchIndexFollowsTheMouse) {
    struct Case {
        const char* name;
        int pointer;
    };
    for (const Case c : {Case{"mouse button", Input::kMouseLeft}, Case{"finger 1 alone", 1}}) {
        SCOPED_TRACE(c.name);
        input().setMousePosition({100, 100});
        input().pointerDown(c.pointer, {900, 360});
        g.frames(1);
        const Vec2 mouse = input().mousePosition();
        // The remembered position is the mouse's, not the (900, 360) of the press.
        EXPECT_EQ(Vec2(look->PointerOld), mouse);
        input().setMousePosition(mouse + Vec2(20, -10));
        g.frames(1);
        EXPECT_EQ(drag(), Vec2(20, -10));
        input().pointerUp(c.pointer, {900, 360});
        // Lets the release take effect before the next row presses again.
        g.frames(2);
    }
}

TEST_F(LookFixture, FingerIdIndexesTheTouchList) {
    input().pointerDown(0, {100, 100}); // a finger elsewhere holds index 0
    input().pointerDown(1, {900, 360});
    g.frames(1);
    input().pointerMove(0, {130, 100});
    input().pointerMove(1, {905, 360});
    g.frames(1);
    // 5 is the second finger's movement; following index 0 would have given 30.
    EXPECT_EQ(drag(), Vec2(5, 0));
}

} // namespace
} // namespace nl::test
