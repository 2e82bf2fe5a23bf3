/*
 * Feeds pointer input to the interface and checks which scene object receives the resulting down,
 * drag, up and click callbacks. Input is queued on the fixture's input object and takes effect
 * when a frame is stepped; handlers then append a line to one shared list, whose order the tests
 * compare. Other tests skip the callbacks and ask directly what a ray hits, or whether a pointer
 * is taken by the interface or over it.
 */
#include "platform/core/Behaviour.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiText.h"
#include "tests/platform/ui/UiFixture.h"

#include <string>
#include <vector>

namespace nl {
namespace {

// Writes "<object> <event> <pointer id>" for each pointer callback it receives.
struct Recorder : Behaviour, PointerHandler {
    // Not owned. It has to be set before the first event, since note() uses it unchecked; listen()
    // does so.
    std::vector<std::string>* out = nullptr;
    // No test sets this reference, so using it in onPointerDown() fails. The name it is reflected
    // under is the one the log message quotes.
    Ref<SceneObject> missing;
    bool failOnDown = false;
    void reflect(Reflector& r) override {
        Behaviour::reflect(r);
        r.field("missing", missing);
    }
    void note(const char* what, const PointerEvent& e) {
        out->push_back(object().name() + " " + what + " " + std::to_string(e.pointerId));
    }
    void onPointerDown(const PointerEvent& e) override {
        // Comes before note(), so a callback that fails here leaves no "down" entry.
        if (failOnDown)
            missing->setActive(false);
        note("down", e);
    }
    void onDrag(const PointerEvent& e) override { note("drag", e); }
    void onPointerUp(const PointerEvent& e) override { note("up", e); }
    void onPointerClick(const PointerEvent& e) override { note("click", e); }
};

class UiRoutingTest : public test::UiFixture {
  protected:
    // Adds a new Recorder with each call, so listening twice on one rect gives two entries per
    // event. All recorders write to the same list, which keeps the order across objects.
    Recorder& listen(UiRect& r) {
        Recorder& rec = r.object().add<Recorder>();
        rec.out = &events;
        return rec;
    }
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(UiRoutingTest, ThePressGoesToTheTopmostRect) {
    SceneObject& c = canvas("Canvas");
    UiRect& back = rect(c, "Back", {600, 600});
    UiRect& front = rect(c, "Front", {200, 200}); // later sibling: drawn over Back
    UiRect& child = rect(back.object(), "Child", {100, 100}, {250, 0});
    listen(back);
    listen(front);
    listen(child);
    click({960, 540});
    // x = 1210 lies inside Back (660..1260) and Child (1160..1260) but outside Front (860..1060);
    // the child is hit because it is drawn over its own parent.
    click({960 + 250, 540});
    EXPECT_EQ(events, (Events{"Front down 0", "Front up 0", "Front click 0", "Child down 0",
                              "Child up 0", "Child click 0"}));
}

TEST_F(UiRoutingTest, HigherSortingOrderWinsAndTiesGoToTheLaterCanvas) {
    UiRect& high = rect(canvas("High", 5), "HighRect", {100, 100});
    UiRect& low = rect(canvas("Low", 0), "LowRect", {100, 100});
    UiRect& lowLater = rect(canvas("LowLater", 0), "LowLaterRect", {100, 100}, {300, 0});
    // Created last in spite of its name, which puts it above LowLater at the same sorting order.
    UiRect& lowEarlier = rect(canvas("LowEarlier", 0), "LowEarlierRect", {100, 100}, {300, 0});
    (void)low;
    (void)lowLater;
    EXPECT_EQ(ui().raycast({960, 540}), &high.object());
    EXPECT_EQ(ui().raycast({1260, 540}), &lowEarlier.object()) << "the later canvas is on top";
    // Below the 0 of the other canvases now. The next raycast already uses the new order, without
    // a frame in between.
    high.object().parent()->get<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(ui().raycast({960, 540}), &low.object());
}

struct SkipCase {
    const char* name;
    // Takes the front rect out of play in one particular way; the lambdas capture nothing, so they
    // convert to a plain function pointer.
    void (*hide)(UiRect& front);
};

TEST_F(UiRoutingTest, OnlyLiveRaycastTargetsCatchPointers) {
    const SkipCase cases[] = {
        {"inactive object", [](UiRect& r) { r.object().setActive(false); }},
        {"disabled image", [](UiRect& r) { r.object().get<UiImage>()->setEnabled(false); }},
        {"raycastTarget off", [](UiRect& r) { r.object().get<UiImage>()->raycastTarget = false; }},
        {"a text is not a target by default",
         [](UiRect& r) {
             // The image shares the object with the text and would catch the pointer itself, so it
             // is switched off first to leave the text's default as the thing tested.
             r.object().get<UiImage>()->raycastTarget = false;
             r.object().add<UiText>();
         }},
        {"inactive canvas", [](UiRect& r) { r.object().parent()->setActive(false); }},
    };
    for (const SkipCase& k : cases) {
        SCOPED_TRACE(k.name);
        SceneObject& below = canvas("Below", -1);
        UiRect& back = rect(below, "Back", {300, 300});
        SceneObject& c = canvas("Canvas");
        UiRect& front = rect(c, "Front", {300, 300});
        // Shows that the front rect is hit before it is hidden; without this a row could pass with
        // a front rect that was never in the way.
        EXPECT_EQ(ui().raycast({960, 540}), &front.object());
        k.hide(front);
        EXPECT_EQ(ui().raycast({960, 540}), &back.object());
        // The next row builds its canvases at the same spot, so this row's pair is removed and a
        // frame stepped first.
        scene().remove(below);
        scene().remove(c);
        t.frames(1);
    }
}

TEST_F(UiRoutingTest, DragAndReleaseStayWithThePressedElement) {
    SceneObject& c = canvas("Canvas");
    UiRect& stick = rect(c, "Stick", {200, 200}, {-500, 0});
    UiRect& other = rect(c, "Other", {200, 200}, {0, 0});
    listen(stick);
    listen(other);
    input.pointerDown(0, centreOf(stick));
    // Both moves fall in one frame, yet each gives its own drag event, and both go to Stick
    // because the press was there.
    input.pointerMove(0, centreOf(other)); // over another element
    input.pointerMove(0, {5, 5});          // over nothing
    t.frames(1);
    EXPECT_TRUE(ui().isPointerTaken(0));
    input.pointerUp(0, centreOf(other));
    t.frames(1);
    EXPECT_EQ(events, (Events{"Stick down 0", "Stick drag 0", "Stick drag 0", "Stick up 0"}))
        << "no click: the release was over another element";
    EXPECT_FALSE(ui().isPointerTaken(0));
}

TEST_F(UiRoutingTest, DragEventsCarryDeltaAndPressPosition) {
    UiRect& area = rect(canvas("Canvas"), "Look", {1920, 1080});
    struct Drag : Behaviour, PointerHandler {
        std::vector<PointerEvent> seen;
        void onDrag(const PointerEvent& e) override { seen.push_back(e); }
    };
    Drag& d = area.object().add<Drag>();
    // A delta runs from the previous move and not from the press: the first move gives (10, -5)
    // and the second (20, 0), while pressPosition stays at (100, 100).
    input.pointerDown(2, {100, 100});
    input.pointerMove(2, {110, 95});
    input.pointerMove(2, {130, 95});
    t.frames(1);
    // Stops the test here if an event is lacking, since seen[1] is read below.
    ASSERT_EQ(d.seen.size(), 2u);
    EXPECT_EQ(d.seen[1].delta, Vec2(20, 0));
    EXPECT_EQ(d.seen[1].position, Vec2(130, 95));
    EXPECT_EQ(d.seen[1].pressPosition, Vec2(100, 100));
    EXPECT_EQ(d.seen[1].pointerId, 2);
}

TEST_F(UiRoutingTest, TwoFingersDriveTwoElementsAtOnce) {
    SceneObject& c = canvas("Canvas");
    UiRect& stick = rect(c, "Stick", {300, 300}, {-700, -300});
    UiRect& look = rect(c, "Look", {800, 1080}, {500, 0});
    listen(stick);
    listen(look);
    // The four inputs are handled in one frame in the order they were queued, so the events of the
    // two fingers interleave. Finger 0 is still down at the end and therefore has no "up".
    input.pointerDown(0, centreOf(stick));
    input.pointerDown(1, centreOf(look));
    input.pointerMove(0, centreOf(stick) + Vec2(10, 0));
    input.pointerUp(1, centreOf(look));
    t.frames(1);
    EXPECT_EQ(events,
              (Events{"Stick down 0", "Look down 1", "Stick drag 0", "Look up 1", "Look click 1"}));
}

TEST_F(UiRoutingTest, APressOnAChildWithoutHandlerGoesToTheNearestHandlerAbove) {
    SceneObject& c = canvas("Canvas");
    UiRect& button = rect(c, "Button", {300, 100});
    UiRect& icon = rect(button.object(), "Icon", {50, 50}, {-100, 0});
    listen(button);
    // The icon's centre (860, 540) also lies inside the button. The icon has no handler, so the
    // whole sequence, click included, goes to its parent.
    click(centreOf(icon));
    EXPECT_EQ(events, (Events{"Button down 0", "Button up 0", "Button click 0"}));
}

TEST_F(UiRoutingTest, GameplayCanTellWhatTheInterfaceTook) {
    UiRect& r = rect(canvas("Canvas"), "Button", {200, 200});
    input.pointerDown(0, centreOf(r));
    input.pointerDown(1, {10, 10});
    // The mouse button is a pointer id like a finger's and is asked about in the same way.
    input.pointerDown(Input::kMouseLeft, centreOf(r));
    t.frames(1);
    EXPECT_TRUE(ui().isPointerTaken(0))
        << "a plain image takes the press though nothing handles it";
    EXPECT_TRUE(ui().isPointerOverUi(0));
    EXPECT_FALSE(ui().isPointerTaken(1));
    EXPECT_FALSE(ui().isPointerOverUi(1));
    EXPECT_TRUE(ui().isPointerTaken(Input::kMouseLeft));
    EXPECT_TRUE(ui().isPointerOverUi(Input::kMouseLeft));
    EXPECT_FALSE(ui().isPointerOverUi(5)) << "no such finger";
}

TEST_F(UiRoutingTest, AMissingReferenceInAHandlerEndsOnlyThatCallback) {
    UiRect& r = rect(canvas("Canvas"), "Trap", {200, 200});
    Recorder& failing = listen(r);
    failing.failOnDown = true;
    // A second recorder on the same object, which works. It supplies the single "down"; both
    // recorders then get "up" and "click", so the failure does not remove the first one from later
    // events.
    listen(r);
    click(centreOf(r));
    EXPECT_EQ(events,
              (Events{"Trap down 0", "Trap up 0", "Trap up 0", "Trap click 0", "Trap click 0"}));
    EXPECT_EQ(t.logged("reference 'missing' is not set (in onPointerDown)"), 1);
}

TEST_F(UiRoutingTest, AHandlerSwitchedOffBeforeTheReleaseGetsNoRelease) {
    UiRect& r = rect(canvas("Canvas"), "Stick", {200, 200});
    listen(r);
    input.pointerDown(0, centreOf(r));
    t.frames(1);
    // Switched off while the finger is held. The release then reaches no handler, neither as "up"
    // nor as "click", but the pointer still stops being taken.
    r.object().setActive(false);
    input.pointerUp(0, centreOf(r));
    t.frames(1);
    EXPECT_EQ(events, (Events{"Stick down 0"}));
    EXPECT_FALSE(ui().isPointerTaken(0));
}

} // namespace
} // namespace nl
