// Keyboard and gamepad navigation: the focus moves between the controls a finger could reach,
// Submit presses the focused one, and an open drop-down is driven row by row.
#include "platform/ui/UiButton.h"
#include "platform/ui/UiDropdown.h"
#include "platform/ui/UiNavigation.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiToggle.h"
#include "tests/platform/ui/UiFixture.h"

namespace nl::test {
namespace {

// A 3 x 2 grid of buttons (rows at y 200 and 0), a toggle, a slider and a drop-down below.
class UiNavigationTest : public UiFixture {
  protected:
    // The lower row lines up with the button columns at x -300, 0 and 300, so each control there
    // lies straight below a button. The final frame runs before any command is sent.
    void SetUp() override {
        SceneObject& c = canvas("Canvas");
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col) {
                const std::string name = "B" + std::to_string(row) + std::to_string(col);
                UiRect& r = rect(c, name, {200, 100}, {-300.f + 300.f * col, 200.f - 200.f * row});
                // The name is captured by value because the loop's string is gone by the time a
                // button is pressed.
                r.object().add<UiButton>().clicked.add([this, name] { pressed.push_back(name); });
            }
        toggle = &rect(c, "Toggle", {80, 80}, {-300, -200}).object().add<UiToggle>();
        slider = &rect(c, "Slider", {300, 60}, {0, -200}).object().add<UiSlider>();
        dropdown = &rect(c, "List", {300, 70}, {300, -200}).object().add<UiDropdown>();
        dropdown->options = {"Low", "Medium", "High"};
        t.frames(1);
    }
    UiNavigation& nav() { return *scene().system<UiNavigation>(); }
    // All commands are queued first and then handled in order within a single frame, so a test can
    // send a whole path through the controls at once.
    void send(std::initializer_list<NavCommand> commands) {
        for (NavCommand c : commands)
            nav().push(c);
        t.frames(1);
    }
    // An empty string means that nothing has the focus.
    std::string focus() {
        UiSelectable* f = nav().focused(scene());
        return f ? f->object().name() : "";
    }

    std::vector<std::string> pressed;
    UiToggle* toggle = nullptr;
    UiSlider* slider = nullptr;
    UiDropdown* dropdown = nullptr;
};

TEST_F(UiNavigationTest, TheFirstCommandFocusesTheTopLeftControlAndNextFollowsReadingOrder) {
    EXPECT_EQ(focus(), "");
    // The first command only gives the focus to B00; Down does not also move on to the row below.
    send({NavCommand::Down});
    EXPECT_EQ(focus(), "B00");
    std::vector<std::string> order;
    // There are nine controls, so the ninth Next wraps from the last one back to B00, and Previous
    // from there wraps to the list.
    for (int i = 0; i < 9; ++i) {
        send({NavCommand::Next});
        order.push_back(focus());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"B01", "B02", "B10", "B11", "B12", "Toggle",
                                               "Slider", "List", "B00"}));
    send({NavCommand::Previous});
    EXPECT_EQ(focus(), "List");
}

TEST_F(UiNavigationTest, ArrowsMoveToTheNearestControlThatWayAndStopAtTheEdge) {
    // Next puts the focus on B00, Right moves it to B01 and Down to B11 in the same column.
    send({NavCommand::Next, NavCommand::Right, NavCommand::Down});
    EXPECT_EQ(focus(), "B11");
    send({NavCommand::Down});
    EXPECT_EQ(focus(), "Slider");
    // Up returns to B11 and the first Left reaches B10. The other two find nothing further left
    // and leave the focus there, without wrapping as Next does.
    send({NavCommand::Up, NavCommand::Left, NavCommand::Left, NavCommand::Left});
    EXPECT_EQ(focus(), "B10");
}

TEST_F(UiNavigationTest, SubmitPressesButtonsAndFlipsTogglesLockedOnesAreSkipped) {
    send({NavCommand::Next, NavCommand::Right, NavCommand::Submit});
    EXPECT_EQ(pressed, std::vector<std::string>{"B01"});
    // The focus is on B01, so B02 would be next; once locked it is passed over and Next goes on to
    // B10.
    scene().findPath("Canvas/B02")->get<UiButton>()->interactable = false;
    send({NavCommand::Next});
    EXPECT_EQ(focus(), "B10") << "a locked control cannot take the focus";
    // Toggle lies straight below B10. It starts on, so one Submit turns it off.
    send({NavCommand::Down, NavCommand::Submit});
    EXPECT_EQ(focus(), "Toggle");
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(UiNavigationTest, LeftAndRightMoveAFocusedSliderByAStep) {
    slider->setValue(0.5f);
    // The path is B00, B01, B11, Slider.
    send({NavCommand::Next, NavCommand::Right, NavCommand::Down, NavCommand::Down});
    ASSERT_EQ(focus(), "Slider");
    // Three steps right and one left make two steps up. Left and Right are used up by the slider
    // here and do not move the focus; the tolerance covers rounding from the repeated additions.
    send({NavCommand::Right, NavCommand::Right, NavCommand::Left, NavCommand::Right});
    EXPECT_NEAR(slider->value(), 0.5f + 2 * UiNavigation::kSliderStep, 1e-5f);
}

TEST_F(UiNavigationTest, AnOpenDropDownIsDrivenRowByRowAndCancelClosesIt) {
    std::vector<int> changes;
    dropdown->changed.add([&](int v) { changes.push_back(v); });
    send({NavCommand::Previous, NavCommand::Previous}); // B00, then wraps to the list
    ASSERT_EQ(focus(), "List");
    send({NavCommand::Submit});
    EXPECT_TRUE(dropdown->expanded());
    // The highlight starts on the row of the current value, 0.
    EXPECT_EQ(nav().highlightedRow(), 0);
    send({NavCommand::Down, NavCommand::Down, NavCommand::Down});
    EXPECT_EQ(nav().highlightedRow(), 2) << "stops at the last row";
    // Moving the highlight changed nothing; only Submit picks the row, which gives exactly one
    // change, to 2.
    send({NavCommand::Submit});
    EXPECT_FALSE(dropdown->expanded());
    EXPECT_EQ(changes, std::vector<int>{2});
    // The list opens again and the highlight moves, but Cancel closes it without picking, so the
    // value stays 2 and the focus stays on the control.
    send({NavCommand::Submit, NavCommand::Up, NavCommand::Cancel});
    EXPECT_FALSE(dropdown->expanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(focus(), "List");
}

TEST_F(UiNavigationTest, ControlsCoveredByAnotherScreenCannotBeReached) {
    // Sorting order 1 puts this canvas above the first one, which has 0, and the backdrop fills
    // the whole 1920 x 1080 screen.
    SceneObject& top = canvas("Pause", 1);
    rect(top, "Backdrop", {1920, 1080});
    UiRect& resume = rect(top, "Resume", {200, 100}, {0, 300});
    resume.object().add<UiButton>().clicked.add([this] { pressed.push_back("Resume"); });
    t.frames(1);
    const auto reachable = UiNavigation::reachable(scene());
    ASSERT_EQ(reachable.size(), 1u);
    EXPECT_EQ(reachable[0]->object().name(), "Resume");
    // Nothing has the focus yet, so Down gives it to Resume, the one control in reach, and Submit
    // presses it. A button underneath would have added its own name to pressed.
    send({NavCommand::Down, NavCommand::Submit});
    EXPECT_EQ(pressed, std::vector<std::string>{"Resume"});
}

} // namespace
} // namespace nl::test
