/*
 * Keeps a choice among a list of texts and works out where the open list's rows lie on screen. No
 * open flag is kept here: a click hands the control to the scene's UiSystem, and expanded() asks
 * that system. A player's choice goes through userSelect to setValue, which clamps and stores the
 * index before telling the bindings and then the listeners.
 */
#include "platform/ui/UiDropdown.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>

namespace nl {

void UiDropdown::reflect(Reflector& r) {
    UiSelectable::reflect(r);
    r.field("options", options);
    r.field("value", value_);
    r.field("onValueChanged", onValueChanged);
}

int UiDropdown::constrain(int index) const {
    // With no options the upper bound is 0 rather than -1, which keeps the clamp range valid.
    return std::clamp(index, 0, std::max(0, static_cast<int>(options.size()) - 1));
}

void UiDropdown::setValue(int index) {
    const int v = constrain(index);
    if (v == value_)
        return;
    // Stored before the calls, so a handler that sets the same index again returns early instead
    // of looping.
    value_ = v;
    runCalls(onValueChanged, *this, "onValueChanged", v);
    changed.notify(*this, v);
}

void UiDropdown::userSelect(int index) {
    if (usable())
        setValue(index);
}

bool UiDropdown::expanded() const {
    const UiSystem* ui = scene().system<UiSystem>();
    return ui && ui->openDropdown() == this;
}

UiBox UiDropdown::optionScreenBox(int index) const {
    const UiRect* rect = object().get<UiRect>();
    if (!rect)
        return {};
    const UiBox box = rect->screenBox();
    const float rows = static_cast<float>(options.size());
    const UiSystem* ui = scene().system<UiSystem>();
    const float screenTop = ui ? ui->screenSize().y : box.min.y + box.size.y * (rows + 1);
    // Below the control unless that runs off the bottom and above fits.
    const bool above = box.min.y - box.size.y * rows < 0 &&
                       box.min.y + box.size.y * (rows + 1) <= screenTop;
    // Bottom edge of row 0; later rows step down from it. A control at y 100, 40 high, with 3
    // options would reach -20 below, so row 0 starts at 220 and row 2 at 140, the control's top
    // edge.
    const float first = above ? box.min.y + box.size.y * rows : box.min.y - box.size.y;
    return {Vec2(box.min.x, first - box.size.y * static_cast<float>(index)), box.size};
}

int UiDropdown::optionAt(Vec2 screenPoint) const {
    for (int i = 0; i < static_cast<int>(options.size()); ++i)
        if (optionScreenBox(i).contains(screenPoint))
            return i;
    return -1;
}

void UiDropdown::onPointerClick(const PointerEvent&) {
    UiSystem* ui = scene().system<UiSystem>();
    if (usable() && ui)
        ui->setOpenDropdown(this);
}

} // namespace nl
