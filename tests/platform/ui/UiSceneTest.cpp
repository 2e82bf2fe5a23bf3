/*
 * Loads user interface scenes from JSON text and checks that the operations named in their
 * bindings reach a behaviour with the right argument. The fixture registers MenuScript first,
 * since the scenes name it as a component type, and then loads the menu scene before each test.
 * Clicks and value changes go in through the widgets, and the outcome is read from MenuScript's
 * fields or from the log. Other cases cover values out of range, bindings that cannot run and a
 * field written in the wrong form.
 */
#include "platform/core/Behaviour.h"
#include "platform/core/SceneLoader.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiDropdown.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiToggle.h"
#include "tests/platform/ui/UiFixture.h"

namespace nl {
namespace {

// A menu behaviour with operations of every argument kind.
struct MenuScript : Behaviour {
    int plays = 0;
    // The -1 here and in the two indices below is a value no binding in the scenes passes, so a
    // test can tell a call from no call.
    float sensitivity = -1;
    int scene = -1;
    bool music = false;
    int level = -1;
    void PLAY() { ++plays; }
    void ChangeSlider(float v) { sensitivity = v; }
    void GoToScene(int index) { scene = index; }
    void MusicToggle(bool on) { music = on; }
    void diffOptions(int entry) { level = entry; }
    // A binding's operation is looked up among the names given here, so a method left out cannot
    // be reached from a scene. The parameter type of each method settles which kind of argument it
    // takes.
    void reflect(Reflector& r) override {
        Behaviour::reflect(r);
        r.op("PLAY", &MenuScript::PLAY);
        r.op("ChangeSlider", &MenuScript::ChangeSlider);
        r.op("GoToScene", &MenuScript::GoToScene);
        r.op("MusicToggle", &MenuScript::MusicToggle);
        r.op("diffOptions", &MenuScript::diffOptions);
    }
};

// The widget bindings name no argument and so pass on the widget's new value, while GoToScene gets
// the fixed 2. Steps starts at 12 with a maximum of 10, and Bar has a fill of 3, to show values
// being limited on loading. The label's anchors span its parent with no extra size, so it covers
// the Play button exactly.
const char* kMenu = R"({"objects": [
  {"name": "Menu", "components": [{"type": "MenuScript"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": 2,
      "referenceResolution": {"x": 1920, "y": 1080}}}],
   "children": [
    {"name": "Play", "components": [
       {"type": "UiRect", "fields": {"anchoredPosition": {"x": 0, "y": 300}, "sizeDelta": {"x": 300, "y": 100}}},
       {"type": "UiImage", "fields": {"sprite": "button", "color": "#ffffffff"}},
       {"type": "UiButton", "fields": {"onClick": [
          {"target": "Menu:MenuScript", "operation": "PLAY"},
          {"target": "Menu:MenuScript", "operation": "GoToScene", "argument": "int", "intValue": 2}]}}],
     "children": [{"name": "Label", "components": [
       {"type": "UiRect", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1},
                                     "sizeDelta": {"x": 0, "y": 0}}},
       {"type": "UiText", "fields": {"text": "PLAY", "fontSize": 48}}]}]},
    {"name": "Sensitivity", "components": [
       {"type": "UiRect", "fields": {"sizeDelta": {"x": 600, "y": 40}}},
       {"type": "UiImage"},
       {"type": "UiSlider", "fields": {"minValue": 0, "maxValue": 1, "value": 0.15,
          "onValueChanged": [{"target": "Menu:MenuScript", "operation": "ChangeSlider"}]}}]},
    {"name": "Music", "components": [
       {"type": "UiRect", "fields": {"anchoredPosition": {"x": 0, "y": -200}, "sizeDelta": {"x": 80, "y": 80}}},
       {"type": "UiImage"},
       {"type": "UiToggle", "fields": {"isOn": false,
          "onValueChanged": [{"target": "Menu:MenuScript", "operation": "MusicToggle"}]}}]},
    {"name": "Level", "components": [
       {"type": "UiRect", "fields": {"anchoredPosition": {"x": 600, "y": 0}, "sizeDelta": {"x": 300, "y": 60}}},
       {"type": "UiImage"},
       {"type": "UiDropdown", "fields": {"options": ["Easy", "Normal", "Hard"], "value": 1,
          "interactable": false,
          "onValueChanged": [{"target": "Menu:MenuScript", "operation": "diffOptions"}]}}]},
    {"name": "Steps", "components": [
       {"type": "UiRect", "fields": {"anchoredPosition": {"x": -600, "y": -400}}},
       {"type": "UiSlider", "fields": {"minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 12}}]},
    {"name": "Bar", "components": [
       {"type": "UiRect", "fields": {"anchoredPosition": {"x": 600, "y": -400}}}, {"type": "UiImage", "fields": {"filled": true, "fillAmount": 3}}]}
  ]}
]})";

// Bindings that cannot run, beside one that can.
const char* kBroken = R"({"objects": [
  {"name": "Menu", "components": [{"type": "MenuScript"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Broken", "components": [
       {"type": "UiRect"}, {"type": "UiImage"},
       {"type": "UiButton", "fields": {"onClick": [
          {"target": "Menu:MenuScript", "operation": "PLAYY"},
          {"target": null, "operation": "PLAY"},
          {"target": "Menu:MenuScript", "operation": "PLAY", "argument": "text"},
          {"target": "Menu:MenuScript", "operation": "PLAY"}]}}]},
    {"name": "Label", "components": [
       {"type": "UiRect", "fields": {"role": "hdie"}},
       {"type": "UiText", "fields": {"alignment": "middle"}}]}
  ]}
]})";

class UiSceneTest : public test::UiFixture {
  protected:
    UiSceneTest() {
        t.engine.registry().add<MenuScript>("MenuScript");
        input.setScreenSize({1280, 720}); // not the reference size: the canvas scales by 2/3
    }
    void SetUp() override { load(kMenu); }
    // Makes the parsed text the engine's current scene. Loader errors fail the test even if a
    // scene came back. When none did, `s` keeps its former value, which is null on the first load;
    // the tests therefore assert it before using it.
    void load(const char* text) {
        SceneLoader loader(t.engine);
        auto loaded = loader.loadText(text, "ui.json");
        if (!loader.errors().empty())
            ADD_FAILURE() << loader.errors().front().message();
        if (loaded)
            s = &t.engine.setScene(std::move(loaded));
    }
    // Neither the object nor the component is checked for null, so the path must exist in the
    // scene loaded last. The lookup is repeated on each call and so follows a later load.
    template <class T> T& at(const char* path) { return *s->findPath(path)->get<T>(); }
    MenuScript& menu() { return at<MenuScript>("Menu"); }

    // The fixture's own scene() keeps the pointer from its first call and would not follow a later
    // load, so these tests go through this one.
    Scene* s = nullptr;
};

TEST_F(UiSceneTest, AButtonRunsItsBoundOperationsByName) {
    ASSERT_TRUE(s);
    click(centreOf(at<UiRect>("Canvas/Play/Label"))); // the label lets the press through
    // The click has already run a frame, so both bindings have been carried out by now.
    EXPECT_EQ(menu().plays, 1);
    EXPECT_EQ(menu().scene, 2) << "a fixed int argument from the scene file";
    at<UiButton>("Canvas/Play").interactable = false;
    click(centreOf(at<UiRect>("Canvas/Play")));
    EXPECT_EQ(menu().plays, 1) << "a locked button does nothing";
}

TEST_F(UiSceneTest, ASliderPassesItsValueToTheBoundOperation) {
    ASSERT_TRUE(s);
    const UiBox bar = at<UiRect>("Canvas/Sensitivity").screenBox();
    EXPECT_FLOAT_EQ(bar.size.x, 400) << "600 canvas units at scale 2/3";
    // Half of the 400 pixel width is 200 pixels from the left edge, which on a range of 0 to 1
    // gives 0.5. The 10 stays within the height of about 27 pixels, 40 units at scale 2/3.
    input.pointerDown(0, bar.min + Vec2(bar.size.x * 0.5f, 10));
    // This frame delivers the press. The pointer is not released, so the slider must take its
    // value from the press alone.
    t.frames(1);
    EXPECT_FLOAT_EQ(menu().sensitivity, 0.5f);
    at<UiSlider>("Canvas/Sensitivity").setValue(0.15f);
    // No frame runs in between, so setValue must call the binding itself.
    EXPECT_FLOAT_EQ(menu().sensitivity, 0.15f) << "a code change fires the binding too";
}

TEST_F(UiSceneTest, ToggleAndDropdownBindingsGetTheNewValue) {
    ASSERT_TRUE(s);
    // The toggle starts switched off, so one click turns it on.
    click(centreOf(at<UiRect>("Canvas/Music")));
    EXPECT_TRUE(menu().music);
    UiDropdown& level = at<UiDropdown>("Canvas/Level");
    click(centreOf(at<UiRect>("Canvas/Level")));
    EXPECT_FALSE(level.expanded()) << "interactable false in the scene file";
    level.interactable = true;
    // The scene starts this dropdown at entry 1, so choosing 2, "Hard", is a real change.
    level.setValue(2);
    EXPECT_EQ(menu().level, 2);
}

TEST_F(UiSceneTest, SceneValuesAreBroughtIntoRange) {
    ASSERT_TRUE(s);
    EXPECT_EQ(at<UiSlider>("Canvas/Steps").value(), 10);
    // With whole numbers on, 3.4 is rounded to 3.
    at<UiSlider>("Canvas/Steps").setValue(3.4f);
    EXPECT_EQ(at<UiSlider>("Canvas/Steps").value(), 3) << "whole numbers";
    EXPECT_EQ(at<UiImage>("Canvas/Bar").fillAmount(), 1);
    // From here on the values were already valid and must come through as written.
    EXPECT_EQ(at<UiDropdown>("Canvas/Level").value(), 1);
    EXPECT_EQ(at<UiText>("Canvas/Play/Label").text, "PLAY");
    EXPECT_EQ(at<Canvas>("Canvas").sortingOrder, 2);
}

TEST_F(UiSceneTest, BrokenBindingsAreReportedWhenLoadedAndWhenRunAndTheOthersStillRun) {
    // Replaces the menu scene that was loaded before the test began.
    load(kBroken);
    ASSERT_TRUE(s);
    EXPECT_EQ(t.logged("UiText on 'Canvas/Label': alignment \"middle\" is not"), 1);
    EXPECT_EQ(t.logged("UiRect on 'Canvas/Label': role \"hdie\" is not one of \"stick\""), 1);
    EXPECT_EQ(t.logged("onClick[0]: MenuScript has no operation \"PLAYY\""), 1) << "on loading";
    click(centreOf(at<UiRect>("Canvas/Broken")));
    // The good binding stands last in the list, so this also shows that the three broken ones
    // before it do not stop the run.
    EXPECT_EQ(menu().plays, 1);
    // The count covers the whole log: one report from loading and one from the click. The same
    // holds for the next two bindings.
    EXPECT_EQ(
        t.logged("UiButton on 'Canvas/Broken': onClick[0]: MenuScript has no operation \"PLAYY\""),
        2);
    EXPECT_EQ(t.logged("UiButton on 'Canvas/Broken': onClick[1]: target is not set"), 2);
    EXPECT_EQ(t.logged("onClick[2]: argument \"text\" is not one of"), 2);
    EXPECT_EQ(t.logged("onClick[3]"), 0) << "good bindings are not reported";
}

TEST_F(UiSceneTest, BadFieldValuesNameTheField) {
    // A separate loader is used because load() would turn the expected error into a test failure.
    SceneLoader loader(t.engine);
    auto bad = loader.loadText(R"({"objects": [{"name": "C", "components": [
        {"type": "UiRect", "fields": {"pivot": [0.5, 0.5]}}]}]})",
                               "bad.json");
    // A vector written as a list instead of an object with x and y rejects the whole scene, unlike
    // the unknown role and alignment names above, which are only logged.
    EXPECT_FALSE(bad);
    // Guards the calls to front() below, which need at least one error in the list.
    ASSERT_FALSE(loader.errors().empty());
    EXPECT_NE(loader.errors().front().message().find("pivot"), std::string::npos)
        << loader.errors().front().message();
}

} // namespace
} // namespace nl
