/*
 * Feeds pointer, key and screen-size calls into an Input and checks what it reports. Pointer calls
 * wait until beginFrame, which turns them into the touch list and that frame's events, so touches
 * are checked after it. Mouse position, buttons and keys read back at once. The last test reaches
 * the same object through the engine, where running a frame does the publishing.
 */
#include "platform/input/InputSystem.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

TEST(InputTest, TouchPhasesFollowTheFramesOfOneFinger) {
    Input in;
    in.pointerDown(0, {10, 20});
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.touch(0).deltaPosition, Vec2(0));

    in.beginFrame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);

    in.pointerMove(0, {15, 18});
    in.beginFrame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.touch(0).deltaPosition, Vec2(5, -2));
    EXPECT_EQ(in.touch(0).position, Vec2(15, 18));

    in.pointerUp(0, {15, 18});
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1) << "a lifted finger stays for its Ended frame";
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputTest, ATapShorterThanAFrameShowsBeganThenEnded) {
    Input in;
    // Both changes arrive before a single beginFrame, so the release is held back one frame;
    // otherwise game code would never see Began for a quick tap.
    in.pointerDown(0, {1, 1});
    in.pointerUp(0, {1, 1});
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
    in.beginFrame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
}

TEST(InputTest, TheTouchListIsOrderedByPointerId) {
    Input in;
    // Pressed in reverse order, so a list kept in order of arrival would put finger 1 first and
    // fail.
    in.pointerDown(1, {100, 0});
    in.pointerDown(0, {50, 0});
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touch(0).fingerId, 0) << "while fingers 0..n-1 are down, index == pointer id";
    EXPECT_EQ(in.touch(1).fingerId, 1);

    in.pointerUp(0, {50, 0});
    // The first frame shows finger 0 as Ended; the second drops it, which shifts finger 1 down to
    // index 0.
    in.beginFrame();
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).fingerId, 1) << "finger 1 is now at index 0; index 1 is out of range";
    ASSERT_NE(in.findTouch(1), nullptr);
    EXPECT_EQ(in.findTouch(1)->position, Vec2(100, 0)) << "a lookup by id still finds it";
    EXPECT_EQ(in.findTouch(0), nullptr);
}

TEST(InputTest, MouseButtonsMoveTheMouseAndStayOutOfTheTouchList) {
    Input in;
    in.pointerDown(Input::kMouseLeft, {300, 200});
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_TRUE(in.mouseButton(0));
    EXPECT_EQ(in.mousePosition(), Vec2(300, 200));
    in.pointerMove(Input::kMouseLeft, {310, 190});
    // No beginFrame comes between the move and this check: the mouse position does not wait for a
    // frame as touches do.
    EXPECT_EQ(in.mousePosition(), Vec2(310, 190));
    in.pointerUp(Input::kMouseLeft, {310, 190});
    EXPECT_FALSE(in.mouseButton(0));
    in.setMousePosition({5, 6});
    EXPECT_EQ(in.mousePosition(), Vec2(5, 6));
    EXPECT_FALSE(in.mouseButton(7)) << "unknown buttons read as up";
}

TEST(InputTest, PointerChangesArePublishedOncePerFrameInOrder) {
    Input in;
    in.pointerMove(3, {1, 1}); // not down: ignored
    // Also dropped, as pointer 3 is not down yet. Of the five calls, two become events: Down at
    // (1, 1) and Move to (2, 2).
    in.pointerUp(3, {1, 1});
    in.pointerDown(3, {1, 1});
    in.pointerDown(3, {9, 9}); // already down: ignored
    in.pointerMove(3, {2, 2});
    EXPECT_TRUE(in.frameEvents().empty()) << "nothing is delivered before the frame starts";
    in.beginFrame();
    ASSERT_EQ(in.frameEvents().size(), 2u);
    EXPECT_EQ(in.frameEvents()[0].action, PointerAction::Down);
    EXPECT_EQ(in.frameEvents()[1].action, PointerAction::Move);
    EXPECT_EQ(in.frameEvents()[1].position, Vec2(2, 2));
    in.beginFrame();
    EXPECT_TRUE(in.frameEvents().empty());
}

TEST(InputTest, KeysAndScreenSize) {
    Input in;
    EXPECT_FALSE(in.key(Key::LeftShift));
    in.setKey(Key::LeftShift, true);
    EXPECT_TRUE(in.key(Key::LeftShift));
    EXPECT_FALSE(in.key(Key::RightShift));
    in.setKey(Key::LeftShift, false);
    EXPECT_FALSE(in.key(Key::LeftShift));

    EXPECT_EQ(in.screenSize(), Vec2(1280, 720));
    // Each component is clamped on its own, so 0 and -5 both become 1.
    in.setScreenSize({0, -5});
    EXPECT_EQ(in.screenSize(), Vec2(1, 1)) << "a screen is at least one pixel";
}

TEST(InputTest, EveryNewSceneSharesTheEngineInputAndPublishesItEachFrame) {
    test::TestEngine t;
    Input& input = installInput(t.engine);
    Scene& s = t.scene();
    ASSERT_NE(s.system<InputSystem>(), nullptr);
    EXPECT_EQ(&s.system<InputSystem>()->input(), &input);

    input.pointerDown(0, {4, 4});
    t.frames(1);
    EXPECT_EQ(input.touchCount(), 1);
    Scene& next = t.scene();
    EXPECT_EQ(&next.system<InputSystem>()->input(), &input) << "touches carry over scene loads";
}

} // namespace
} // namespace nl
