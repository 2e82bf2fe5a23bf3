/*
 * Keeps a number inside a range and turns pointer positions into values. Player changes pass the
 * usable check and then join code changes in setValue, the one place that fires events.
 */
#include "platform/ui/UiSlider.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace nl {

void UiSlider::reflect(Reflector& r) {
    UiSelectable::reflect(r);
    r.field("minValue", min_);
    r.field("maxValue", max_);
    r.field("wholeNumbers", wholeNumbers_);
    r.field("value", value_);
    r.field("onValueChanged", onValueChanged);
}

void UiSlider::onEnable() {
    if (max_ < min_) {
        engine().log().error("UiSlider on '" + object().path() +
                             "': maxValue is below minValue; using minValue for both");
        max_ = min_;
    }
    value_ = constrain(value_);
}

float UiSlider::constrain(float value) const {
    // std::clamp needs an upper bound not below the lower one, and loaded fields can break that
    // until onEnable has run.
    const float v = std::clamp(value, min_, std::max(min_, max_));
    return wholeNumbers_ ? std::round(v) : v;
}

float UiSlider::normalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.f;
}

void UiSlider::setValue(float value) {
    const float v = constrain(value);
    if (v == value_)
        return;
    // Stored before the events, so a handler reading value() sees the new value, and setting that
    // same value again ends at the check above.
    value_ = v;
    runCalls(onValueChanged, *this, "onValueChanged", v);
    changed.notify(*this, v);
}

void UiSlider::setRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = std::max(minValue, maxValue);
    setValue(value_);
}

void UiSlider::userSetValue(float value) {
    if (usable())
        setValue(value);
}

void UiSlider::dragTo(Vec2 screenPoint) {
    const UiRect* rect = object().get<UiRect>();
    Vec2 local;
    if (!usable() || !rect || !rect->screenToLocal(screenPoint, local))
        return;
    const float width = rect->size().x;
    if (width <= 0)
        return;
    // Adding the pivot measures from the left edge: width 200, pivot 0.5 and local.x 50 give 0.25
    // + 0.5 = 0.75.
    const float t = std::clamp(local.x / width + rect->pivot.x, 0.f, 1.f);
    userSetValue(min_ + t * (max_ - min_));
}

} // namespace nl
