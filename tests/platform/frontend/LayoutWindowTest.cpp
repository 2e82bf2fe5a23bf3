// Every screen laid out in a real window (Xvfb in CI) at a 16:9 monitor's, a phone's held
// sideways (19.5:9) and a 4:3 tablet's proportions: the menu, the credits, the setup screen with
// each list open, the house while playing, its pause menu (and its question before leaving for
// the menu) and its game over. No control a player
// can see runs off the screen or overlaps another. Skips when no display can be opened. With
// NL_SCREENSHOT_DIR set it leaves a screenshot of each screen there.
#include "game/flow/DaysManager.h"
#include "game/menus/SettingsKeys.h"
#include "platform/ui/UiDropdown.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSelectable.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"
#include "tests/support/GameWindow.h"

#include <gtest/gtest.h>

namespace nl::test {
namespace {

struct WindowSize {
    const char* name;
    int width, height;
};

bool inside(const UiBox& box, Vec2 screen) {
    const float slack = 0.5f; // rounding of the pixel grid
    return box.min.x >= -slack && box.min.y >= -slack && box.min.x + box.size.x <= screen.x + slack &&
           box.min.y + box.size.y <= screen.y + slack;
}

bool within(const UiBox& inner, const UiBox& outer) {
    return inside(UiBox{inner.min - outer.min, inner.size}, outer.size);
}

// The nearest rectangle above `rect` that draws a background: the panel the control sits on.
const UiRect* panelOf(const UiRect& rect) {
    for (const SceneObject* o = rect.object().parent(); o; o = o->parent())
        if (const UiRect* r = o->get<UiRect>(); r && o->get<UiImage>())
            return r;
    return nullptr;
}

bool overlap(const UiBox& a, const UiBox& b) {
    const float slack = 1.f; // boxes that only touch are fine
    return a.min.x + a.size.x > b.min.x + slack && b.min.x + b.size.x > a.min.x + slack &&
           a.min.y + a.size.y > b.min.y + slack && b.min.y + b.size.y > a.min.y + slack;
}

// The controls and texts a player can see now: active, on a canvas and not under another
// screen (a finger at the centre lands on the control itself). Off-screen ones count too.
void collectVisible(const SceneObject& object, const UiSystem& ui, std::vector<const UiRect*>& controls,
                    std::vector<const UiRect*>& texts) {
    if (!object.activeInHierarchy())
        return;
    const UiRect* rect = object.get<UiRect>();
    const bool isText = object.get<UiText>() && !object.get<UiText>()->text.empty();
    if (rect && rect->canvas() && (object.get<UiSelectable>() || isText)) {
        const UiBox box = rect->screenBox();
        const SceneObject* hit = ui.raycast(box.min + box.size * 0.5f);
        const bool onTop = !hit || object.contains(*hit) || !inside(box, ui.screenSize());
        if (object.get<UiSelectable>() && onTop)
            controls.push_back(rect);
        else if (isText && (!hit || object.contains(*hit) || !hit->get<UiSelectable>()))
            texts.push_back(rect);
    }
    for (const SceneObject* child : object.children())
        collectVisible(*child, ui, controls, texts);
}

class LayoutWindowTest : public ::testing::TestWithParam<WindowSize>, protected GameWindow {
  protected:
    void SetUp() override {
        std::string error;
        if (!openWindow(GetParam().width, GetParam().height, error))
            GTEST_SKIP() << "no display for the window test (" << error << ")";
    }
    void TearDown() override { closeWindow(); }
    Scene& scene() { return *engine->scene(); }
    // Checks the screen as it shows now and keeps its picture as `name`-WxH.png.
    void check(const std::string& name) {
        const Image image = frames(2);
        SCOPED_TRACE(name);
        const UiSystem& ui = *scene().system<UiSystem>();
        const Vec2 screen(static_cast<float>(width), static_cast<float>(height));
        std::vector<const UiRect*> controls, texts;
        for (const SceneObject* root : scene().roots())
            collectVisible(*root, ui, controls, texts);
        for (const auto* list : {&controls, &texts})
            for (const UiRect* r : *list)
                EXPECT_TRUE(inside(r->screenBox(), screen)) << r->object().path() << " runs off the screen";
        for (const UiRect* r : controls) {
            const UiRect* panel = panelOf(*r);
            EXPECT_TRUE(!panel || within(r->screenBox(), panel->screenBox()))
                << r->object().path() << " sticks out of its panel " << panel->object().path();
        }
        for (size_t i = 0; i < controls.size(); ++i)
            for (size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(overlap(controls[i]->screenBox(), controls[j]->screenBox()))
                    << controls[i]->object().path() << " overlaps " << controls[j]->object().path();
        const UiDropdown* open = ui.openDropdown();
        for (int i = 0; open && i < static_cast<int>(open->options.size()); ++i)
            EXPECT_TRUE(inside(open->optionScreenBox(i), screen))
                << open->object().path() << " row " << i << " runs off the screen";
        keepSized(image, name);
    }
    void keepSized(const Image& image, const std::string& name) {
        keep(image, name + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
    }
    // Every control of the scene, shown now or not (the offer buttons show one at a time), has
    // its place on the screen.
    void checkEveryControlHasItsPlace() {
        const Vec2 screen(static_cast<float>(width), static_cast<float>(height));
        auto visit = [&](auto& self, const SceneObject& o) -> void {
            const UiRect* rect = o.get<UiRect>();
            const bool control = rect && rect->canvas() && o.get<UiSelectable>();
            EXPECT_TRUE(!control || inside(rect->screenBox(), screen))
                << o.path() << " would show off the screen";
            for (const SceneObject* child : o.children())
                self(self, *child);
        };
        for (const SceneObject* root : scene().roots())
            visit(visit, *root);
    }
    // Opens each list on the screen in turn, checking it open.
    void checkEachList(const std::string& name) {
        std::vector<UiDropdown*> lists;
        auto visit = [&](auto& self, SceneObject& o) -> void {
            if (!o.activeInHierarchy())
                return;
            if (auto* d = o.get<UiDropdown>(); d && d->usable())
                lists.push_back(d);
            for (SceneObject* child : o.children())
                self(self, *child);
        };
        for (SceneObject* root : scene().roots())
            visit(visit, *root);
        UiSystem& ui = *scene().system<UiSystem>();
        for (UiDropdown* list : lists) {
            ui.setOpenDropdown(list);
            check(name + "-" + list->object().name());
            ui.setOpenDropdown(nullptr);
        }
    }
};

TEST_P(LayoutWindowTest, TheMenuCreditsAndSetupScreensFit) {
    engine->loadScene(0);
    engine->frame(0);
    frames(5);
    check("layout-menu");
    checkEveryControlHasItsPlace();
    click("Canvas/Credits");
    check("layout-credits");
    click("Canvas/CreditMenu/BackButton");
    click("Canvas/Playbtn");
    run(1);
    check("layout-setup");
    checkEachList("layout-setup");
}

TEST_P(LayoutWindowTest, TheHouseWhilePlayingPausedAndAtGameOverFits) {
    keys::Difficulty.write(engine->settings(), 4); // Practice: nobody comes
    engine->loadScene(2);
    engine->frame(0);
    run(10); // past the day-1 opening
    check("layout-house");
    checkEveryControlHasItsPlace();
    click("Canvas/SettingsButton");
    check("layout-pause");
    checkEachList("layout-pause");
    click("Canvas/PauseMenu/MenuButton");
    check("layout-pause-leave");
    click("Canvas/PauseMenu/LeaveConfirm/StayButton");
    click("Canvas/PauseMenu/ResumeButton");
    auto& days = *at("Days").get<DaysManager>();
    days.DaysCounter = 5;
    days.startSequence("newDay");
    run(12);
    check("layout-gameover");
}

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutWindowTest,
                         ::testing::Values(WindowSize{"Wide16by9", 1280, 720},
                                           WindowSize{"Phone19by9", 1560, 720},
                                           WindowSize{"Tablet4by3", 960, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace nl::test
