/*
 * Keeps a drop-down's chosen index and lays out its rows. A player's choice passes the usable test
 * and then takes the same path as one made by code. The open state is held by the UiSystem, not
 * here.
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
    // The inner max keeps the upper bound at 0 for an empty list, where size - 1 would be below
    // the lower bound.
    return std::clamp(index, 0, std::max(0, static_cast<int>(options.size()) - 1));
}

void UiDropdown::setValue(int index) {
    const int v = constrain(index);
    if (v == value_)
        return;
    // Stored before the events, so handlers that read value() see the new index.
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
    // Y grows upward: with min.y 100 and height 40, row 0 starts at 60 and row 1 at 20.
    return {box.min - Vec2(0, box.size.y * static_cast<float>(index + 1)), box.size};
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
