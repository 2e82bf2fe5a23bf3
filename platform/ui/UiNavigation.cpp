/*
 * Turns queued commands into focus moves and control actions, one after another at the start of a
 * frame. Each command goes first to an open drop-down list, which may use it up; otherwise it acts
 * on the focused control or moves the focus. The reachable controls are worked out afresh for each
 * command that gets that far, so it sees what earlier ones changed. The focus and the highlighted
 * row carry over between frames.
 */
#include "platform/ui/UiNavigation.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiDropdown.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiToggle.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nl {
namespace {

// Needs a UiRect on the control's object; controls gathered by collect have one, because
// reachableBy rejects those without.
UiBox boxOf(const UiSelectable& c) { return c.object().get<UiRect>()->screenBox(); }
Vec2 centreOf(const UiSelectable& c) {
    const UiBox b = boxOf(c);
    return b.min + b.size * 0.5f;
}

// A finger at the control's centre would land on the control itself.
bool reachableBy(const UiSystem& ui, const UiSelectable& c) {
    const UiRect* rect = c.object().get<UiRect>();
    if (!rect || !rect->canvas() || !c.usable())
        return false;
    const UiBox box = rect->screenBox();
    if (box.size.x <= 0 || box.size.y <= 0)
        return false;
    const SceneObject* hit = ui.raycast(box.min + box.size * 0.5f);
    // A hit on a child, such as a label on a button, counts as reaching the control.
    return hit && c.object().contains(*hit);
}

void collect(SceneObject& object, const UiSystem& ui, std::vector<UiSelectable*>& out) {
    // An inactive object hides its whole subtree, so the children are not visited either.
    if (!object.activeInHierarchy())
        return;
    for (UiSelectable* c : object.getAll<UiSelectable>())
        if (reachableBy(ui, *c))
            out.push_back(c);
    for (SceneObject* child : object.children())
        collect(*child, ui, out);
}

// Rows: a control whose centre is within half the row's first height of it joins that row.
void sortReadingOrder(std::vector<UiSelectable*>& controls) {
    std::sort(controls.begin(), controls.end(),
              [](auto* a, auto* b) { return centreOf(*a).y > centreOf(*b).y; });
    auto rowStart = controls.begin();
    while (rowStart != controls.end()) {
        // With a first height of 40, centres at 300 and 290 share a row, while 270 is 30 lower,
        // more than half the height, and starts the next. Heights are above zero here, so the
        // first control always belongs to its own row and the loop advances.
        const float top = centreOf(**rowStart).y, half = boxOf(**rowStart).size.y * 0.5f;
        auto rowEnd = std::find_if(rowStart, controls.end(),
                                   [&](auto* c) { return top - centreOf(*c).y > half; });
        std::sort(rowStart, rowEnd, [](auto* a, auto* b) { return centreOf(*a).x < centreOf(*b).x; });
        rowStart = rowEnd;
    }
}

Vec2 directionOf(NavCommand command) {
    switch (command) {
    case NavCommand::Up:
        return {0, 1};
    case NavCommand::Down:
        return {0, -1};
    case NavCommand::Left:
        return {-1, 0};
    default:
        return {1, 0};
    }
}

} // namespace

std::vector<UiSelectable*> UiNavigation::reachable(Scene& scene) {
    std::vector<UiSelectable*> out;
    if (const UiSystem* ui = scene.system<UiSystem>())
        for (SceneObject* root : scene.roots())
            collect(*root, *ui, out);
    sortReadingOrder(out);
    return out;
}

UiSelectable* UiNavigation::focused(Scene& scene) const {
    UiSelectable* f = focus_.get();
    const UiSystem* ui = scene.system<UiSystem>();
    if (!f || !ui)
        return nullptr;
    // An open list covers what lies under it, its own drop-down included.
    if (ui->openDropdown() == f)
        return f;
    return reachableBy(*ui, *f) ? f : nullptr;
}

void UiNavigation::beginFrame(Scene& scene) {
    std::vector<NavCommand> commands;
    // Emptying the queue first means a command pushed by a handler waits for the next frame and
    // cannot disturb this loop. Without a UiSystem the commands are dropped.
    commands.swap(queued_);
    if (UiSystem* ui = scene.system<UiSystem>())
        for (NavCommand c : commands)
            run(scene, *ui, c);
}

// Directions pick the nearest control whose centre lies that way, favouring ones in line.
UiSelectable* UiNavigation::step(const std::vector<UiSelectable*>& controls, UiSelectable* from,
                                 NavCommand command) const {
    auto at = std::find(controls.begin(), controls.end(), from);
    const auto index = at - controls.begin();
    const auto n = static_cast<std::ptrdiff_t>(controls.size());
    // Both orders wrap round: of 3 controls, Next from index 2 gives 0, and Previous from 0 gives
    // 2, with n added to keep the remainder from going negative. The list must not be empty, which
    // run ensures.
    if (command == NavCommand::Next)
        return controls[static_cast<size_t>((index + 1) % n)];
    if (command == NavCommand::Previous)
        return controls[static_cast<size_t>((index - 1 + n) % n)];
    const Vec2 dir = directionOf(command), origin = centreOf(*from);
    UiSelectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (UiSelectable* c : controls) {
        const Vec2 d = centreOf(*c) - origin;
        const float along = glm::dot(d, dir), across = std::abs(d.x * dir.y - d.y * dir.x);
        if (c == from || along <= 1 || across > along) // within 45 degrees of the way
            continue;
        // Sideways distance counts double: going right, a control 100 along and 40 across scores
        // 180 and loses to one 150 straight ahead. On a tie the earlier in reading order wins.
        if (const float score = along + 2 * across; score < bestScore) {
            bestScore = score;
            best = c;
        }
    }
    return best ? best : from;
}

// Returns true when the command is used up. Left, Right, Next and Previous close the list without
// choosing and return false, so run goes on to apply them to the drop-down as an ordinary focused
// control.
bool UiNavigation::runInOpenList(UiSystem& ui, NavCommand command) {
    UiDropdown* list = ui.openDropdown();
    if (!list)
        return false;
    const int last = static_cast<int>(list->options.size()) - 1;
    if (command == NavCommand::Up || command == NavCommand::Down) {
        row_ = std::clamp(row_ + (command == NavCommand::Down ? 1 : -1), 0, std::max(last, 0));
        return true;
    }
    // Closed before the choice is made, so change handlers do not run with this list still open.
    ui.setOpenDropdown(nullptr);
    if (command == NavCommand::Submit && row_ >= 0)
        list->userSelect(row_);
    row_ = -1;
    return command == NavCommand::Submit || command == NavCommand::Cancel;
}

void UiNavigation::submit(UiSystem& ui, UiSelectable& control) {
    if (auto* button = dynamic_cast<UiButton*>(&control)) {
        button->press();
    } else if (auto* toggle = dynamic_cast<UiToggle*>(&control)) {
        toggle->userToggle();
    } else if (auto* list = dynamic_cast<UiDropdown*>(&control)) {
        // The highlight starts on the current value, so a second Submit straight away changes
        // nothing.
        ui.setOpenDropdown(list);
        row_ = list->value();
    }
}

void UiNavigation::run(Scene& scene, UiSystem& ui, NavCommand command) {
    if (UiDropdown* list = ui.openDropdown()) {
        if (focus_.get() != list || row_ < 0) { // opened by a pointer: the keys follow it there
            focus_.set(list);
            // The command that finds the list open still applies after this: with value 2 and
            // enough options, Down highlights row 3.
            row_ = list->value();
        }
        if (runInOpenList(ui, command))
            return;
    }
    if (command == NavCommand::Cancel)
        return;
    const std::vector<UiSelectable*> controls = reachable(scene);
    UiSelectable* current = focused(scene);
    if (controls.empty())
        return;
    // Without a reachable focus, the command is spent on focusing the first control in reading
    // order; even Submit presses nothing yet.
    if (!current) {
        focus_.set(controls.front());
        return;
    }
    auto* slider = dynamic_cast<UiSlider*>(current);
    if (slider && (command == NavCommand::Left || command == NavCommand::Right)) {
        // A range of 0 to 10 moves by 0.5 per command. Up and Down are not taken by the slider and
        // still move the focus.
        const float step = (slider->maxValue() - slider->minValue()) * kSliderStep;
        slider->userSetValue(slider->value() + (command == NavCommand::Left ? -step : step));
    } else if (command == NavCommand::Submit) {
        submit(ui, *current);
    } else {
        focus_.set(step(controls, current, command));
    }
}

} // namespace nl
