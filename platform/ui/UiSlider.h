#pragma once
// A horizontal slider from minValue (left edge) to maxValue (right edge). Its change event
// fires when the player drags it and when code sets a value that differs after clamping.
#include "platform/ui/UiCall.h"
#include "platform/ui/UiListeners.h"
#include "platform/ui/UiSelectable.h"

#include <vector>

namespace nl {

class UiSlider : public UiSelectable {
  public:
    /// Operations run with the new value on each change ("" argument: a float).
    std::vector<UiCall> onValueChanged;
    /// C++ subscribers, run after onValueChanged with the new value.
    UiListeners<float> changed;

    /// Scene fields: interactable, minValue, maxValue, wholeNumbers, value, onValueChanged.
    void reflect(Reflector& r) override;
    /// Reports onValueChanged bindings that cannot run.
    void checkBindings() const override { checkCalls(onValueChanged, *this, "onValueChanged"); }

    /// The current value, within [minValue, maxValue] (whole when wholeNumbers).
    float value() const { return value_; }
    /// The value at the left edge.
    float minValue() const { return min_; }
    /// The value at the right edge (>= minValue).
    float maxValue() const { return max_; }
    /// True when values are rounded to whole numbers.
    bool wholeNumbers() const { return wholeNumbers_; }
    /// The value as a fraction of the range, 0..1 (0 when the range is empty).
    float normalizedValue() const;
    /// Sets the value, clamped to the range (rounded when wholeNumbers); fires when it differs.
    void setValue(float value);
    /// The same without any event.
    void setValueWithoutNotify(float value) { value_ = constrain(value); }
    /// Sets the range (max below min is raised to min) and re-clamps the value, with the event.
    void setRange(float minValue, float maxValue);
    /// A change by the player; nothing when not usable.
    void userSetValue(float value);
    /// Presses and drags move the value to the pointer's place along the slider's rectangle.
    void onPointerDown(const PointerEvent& e) override { dragTo(e.position); }
    /// See onPointerDown.
    void onDrag(const PointerEvent& e) override { dragTo(e.position); }

  protected:
    void onEnable() override;

  private:
    float constrain(float value) const;
    void dragTo(Vec2 screenPoint);

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
};

} // namespace nl
