/*
 * Exercises the value controls (toggle, slider, drop-down) through three routes: values set by
 * code, the player's actions called directly, and real pointer input delivered by a frame. The
 * fixture's listeners all feed one event counter and one last value, so an event from the wrong
 * control shows up too. A table runs the first two routes from the same starting state for each
 * case. The other tests cover listener lifetime, dragging, the open list, locked controls and the
 * clamping of an image's fill amount.
 */
#include "platform/ui/UiButton.h"
#include "platform/ui/UiDropdown.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiToggle.h"
#include "tests/platform/ui/UiFixture.h"

#include <functional>

namespace nl {
namespace {

// One of each value control, each with a C++ listener counting its events.
class UiControlsTest : public test::UiFixture {
  public:
    // The base fixture is built first, so the scene is usable here. Offsets count from the centre
    // of the 1920 x 1080 screen: the slider is centred at (960, 840) and spans x 760 to 1160.
    UiControlsTest() {
        SceneObject& c = canvas("Canvas");
        toggle = &rect(c, "Toggle", {50, 50}, {-600, 300}).object().add<UiToggle>();
        slider = &rect(c, "Slider", {400, 40}, {0, 300}).object().add<UiSlider>();
        dropdown = &rect(c, "Dropdown", {300, 60}, {600, 300}).object().add<UiDropdown>();
        dropdown->options = {"Easy", "Normal", "Hard"};
        toggle->changed.add([this](bool v) { ++fires, last = v; });
        slider->changed.add([this](float v) { ++fires, last = v; });
        dropdown->changed.add([this](int v) { ++fires, last = static_cast<float>(v); });
    }
    // Public because the table's lambdas and the reader functions below reach the controls from
    // outside the class.
    UiToggle* toggle;
    UiSlider* slider;
    UiDropdown* dropdown;
    int fires = 0;
    // No control here can hold -1, so it stands for no event received yet.
    float last = -1;
};

// One row of the table: act changes a control, read fetches its value afterwards, and fires and
// value are what must come out.
struct ChangeCase {
    const char* name;
    std::function<void(UiControlsTest&)> act;
    std::function<float(UiControlsTest&)> read;
    int fires;
    float value;
};

// Bool, float and int values are all turned into float so that one column of the table can hold
// any of them.
float toggleValue(UiControlsTest& f) {
    return f.toggle->isOn() ? 1.f : 0.f;
}
float sliderValue(UiControlsTest& f) {
    return f.slider->value();
}
float dropdownValue(UiControlsTest& f) {
    return static_cast<float>(f.dropdown->value());
}

// Toggles start on, sliders at 0 of 0..1, drop-downs at entry 0 of 3.
const ChangeCase kChangeCases[] = {
    {"toggle: code sets a different value", [](auto& f) { f.toggle->setValue(false); }, toggleValue,
     1, 0},
    {"toggle: code sets the same value", [](auto& f) { f.toggle->setValue(true); }, toggleValue, 0,
     1},
    {"toggle: without notify", [](auto& f) { f.toggle->setValueWithoutNotify(false); }, toggleValue,
     0, 0},
    {"toggle: player flips it", [](auto& f) { f.toggle->userToggle(); }, toggleValue, 1, 0},
    {"toggle: locked, player flips it",
     [](auto& f) {
         // The lock stops the player's route only: userToggle() changes nothing here, while
         // setValue() in the next case still works and fires.
         f.toggle->interactable = false;
         f.toggle->userToggle();
     },
     toggleValue, 0, 1},
    {"toggle: locked, code still sets it",
     [](auto& f) {
         f.toggle->interactable = false;
         f.toggle->setValue(false);
     },
     toggleValue, 1, 0},
    {"slider: code sets a different value", [](auto& f) { f.slider->setValue(0.15f); }, sliderValue,
     1, 0.15f},
    {"slider: code sets the same value", [](auto& f) { f.slider->setValue(0); }, sliderValue, 0, 0},
    {"slider: below the range clamps to the same value", [](auto& f) { f.slider->setValue(-3); },
     sliderValue, 0, 0},
    {"slider: above the range clamps", [](auto& f) { f.slider->setValue(7); }, sliderValue, 1, 1},
    {"slider: without notify", [](auto& f) { f.slider->setValueWithoutNotify(0.5f); }, sliderValue,
     0, 0.5f},
    {"slider: player drags it", [](auto& f) { f.slider->userSetValue(0.25f); }, sliderValue, 1,
     0.25f},
    {"slider: locked, player drags it",
     [](auto& f) {
         f.slider->interactable = false;
         f.slider->userSetValue(0.25f);
     },
     sliderValue, 0, 0},
    {"dropdown: code sets a different entry", [](auto& f) { f.dropdown->setValue(2); },
     dropdownValue, 1, 2},
    {"dropdown: code sets the same entry", [](auto& f) { f.dropdown->setValue(0); }, dropdownValue,
     0, 0},
    {"dropdown: past the last entry clamps", [](auto& f) { f.dropdown->setValue(9); },
     dropdownValue, 1, 2},
    {"dropdown: without notify", [](auto& f) { f.dropdown->setValueWithoutNotify(1); },
     dropdownValue, 0, 1},
    {"dropdown: player picks", [](auto& f) { f.dropdown->userSelect(1); }, dropdownValue, 1, 1},
    {"dropdown: locked, player picks",
     [](auto& f) {
         f.dropdown->interactable = false;
         f.dropdown->userSelect(1);
     },
     dropdownValue, 0, 0},
};

TEST_F(UiControlsTest, ChangeEventsFireOnlyWhenTheValueChanges) {
    for (const ChangeCase& k : kChangeCases) {
        SCOPED_TRACE(k.name);
        UiControlsTest& f = *this;
        // Cases share the controls, and the locked ones leave interactable false, so everything is
        // put back before each case. The counter is cleared last, so nothing the reset might fire
        // is counted.
        f.toggle->setValueWithoutNotify(true);
        f.toggle->interactable = true;
        f.slider->setRange(0, 1);
        f.slider->setValueWithoutNotify(0);
        f.slider->interactable = true;
        f.dropdown->setValueWithoutNotify(0);
        f.dropdown->interactable = true;
        fires = 0;
        k.act(f);
        EXPECT_EQ(fires, k.fires);
        EXPECT_FLOAT_EQ(k.read(f), k.value);
        // Without an event, last still holds the value of an earlier case, so it is checked only
        // when one was expected.
        if (k.fires) {
            EXPECT_FLOAT_EQ(last, k.value) << "listeners get the new value";
        }
    }
}

TEST_F(UiControlsTest, AHandlerThatSetsItsOwnControlAgainFiresOnce) {
    // The setup screen's handlers store the choice and then set the toggle to it again.
    toggle->changed.add([this](bool on) { toggle->setValue(on); });
    // The toggle goes from on to off and fires; the handler then sets off again, which is no
    // change. That is what ends the recursion after one event.
    toggle->setValue(false);
    EXPECT_EQ(fires, 1);
}

TEST_F(UiControlsTest, RemovedListenersAndRemovedOwnersAreNotCalled) {
    int calls = 0;
    const int id = slider->changed.add([&](float) { ++calls; });
    slider->changed.remove(id);
    SceneObject& ownerObject = scene().createObject("Owner");
    Component& owner = ownerObject.add<UiRect>();
    slider->changed.add([&](float) { ++calls; }, &owner);
    // The first listener was removed by its id, so the single call comes from the one tied to
    // owner.
    slider->setValue(0.5f);
    EXPECT_EQ(calls, 1);
    scene().remove(ownerObject);
    t.frames(1);
    // 0.6 differs from 0.5, so an event does go out. The fixture's own listener counts it, which
    // is why fires ends at 2 while calls stays at 1.
    slider->setValue(0.6f);
    EXPECT_EQ(calls, 1) << "the owner is gone, so is its listener";
    EXPECT_EQ(fires, 2);
}

TEST_F(UiControlsTest, PointersOperateTheControls) {
    // Set without notifying, so the click below causes the first counted event.
    toggle->setValueWithoutNotify(false);
    click(centreOf(*toggle->object().get<UiRect>()));
    EXPECT_TRUE(toggle->isOn());

    const UiBox bar = slider->object().get<UiRect>()->screenBox();
    // The bar is 400 pixels wide, so the press lands 300 pixels from its left end: 300 / 400 =
    // 0.75.
    input.pointerDown(1, bar.min + Vec2(bar.size.x * 0.75f, 5));
    t.frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f) << "the press sets the value at once";
    // Once pressed, the slider follows the pointer even off the bar, by x alone: 100 / 400 gives
    // 0.25, and -50 clamps to 0. Both moves fall in one frame, yet each fires its own event.
    input.pointerMove(1, bar.min + Vec2(bar.size.x * 0.25f, 300)); // dragged off the bar
    input.pointerMove(1, bar.min + Vec2(-50, 0));                  // past its left end
    t.frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    // The release is at the left end, where the value is already 0, so it adds no fifth event.
    input.pointerUp(1, bar.min);
    t.frames(1);
    EXPECT_EQ(fires, 4) << "toggle, press, two drags";
}

TEST_F(UiControlsTest, ADropdownOpensOnAClickAndTheNextPressPicksARow) {
    const UiRect& r = *dropdown->object().get<UiRect>();
    click(centreOf(r));
    ASSERT_TRUE(dropdown->expanded());
    EXPECT_TRUE(ui().isPointerOverUi(0)) << "an open list takes every press";
    const UiBox row2 = dropdown->optionScreenBox(2);
    // Rows hang below the control, each as tall as it. The control's bottom edge is at 810 and its
    // height is 60, so row 2 starts at 810 - 3 * 60 = 630.
    EXPECT_EQ(row2.min.y, r.screenBox().min.y - 3 * r.screenBox().size.y);
    click(row2.min + row2.size * 0.5f);
    EXPECT_FALSE(dropdown->expanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(fires, 1);

    click(centreOf(r));
    click({5, 1075}); // misses every row: closes without a change
    EXPECT_FALSE(dropdown->expanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(fires, 1);
}

TEST_F(UiControlsTest, LockedControlsCatchPointersButChangeNothing) {
    toggle->interactable = false;
    slider->interactable = false;
    dropdown->interactable = false;
    click(centreOf(*toggle->object().get<UiRect>()));
    click(centreOf(*slider->object().get<UiRect>()));
    click(centreOf(*dropdown->object().get<UiRect>()));
    EXPECT_FALSE(dropdown->expanded());
    EXPECT_EQ(fires, 0);
    EXPECT_TRUE(toggle->isOn());
    // A locked control is still found by the raycast, so it keeps presses from reaching what lies
    // behind it.
    EXPECT_EQ(ui().raycast(centreOf(*slider->object().get<UiRect>())), &slider->object());
}

struct FillCase {
    float write;
    float stored;
};

TEST_F(UiControlsTest, FillAmountIsClampedOnEveryWrite) {
    const FillCase cases[] = {{0.3f, 0.3f}, {1.5f, 1}, {-0.2f, 0}, {1, 1}, {0, 0}};
    // The image comes from rect(), which adds one by default.
    UiImage& bar = *toggle->object().get<UiImage>();
    for (const FillCase& k : cases) {
        bar.setFillAmount(k.write);
        EXPECT_EQ(bar.fillAmount(), k.stored) << "wrote " << k.write;
    }
    // The writes ask for 0.4, 0.8 and 1.2, and the last is stored as 1. The comparison is exact,
    // so a value just short of 1 would fail.
    bar.setFillAmount(0);
    for (int i = 0; i < 3; ++i)
        bar.setFillAmount(bar.fillAmount() + 0.4f);
    EXPECT_EQ(bar.fillAmount(), 1.f) << "a bar pushed past the end holds exactly 1";
}

} // namespace
} // namespace nl
