#pragma once
// An on/off switch. Its change event fires when the player flips it and when code sets a value
// different from the current one; setting the same value fires nothing. Toggles sharing a group
// name are exclusive: one going on first switches the others off, with their events.
#include "platform/ui/UiCall.h"
#include "platform/ui/UiListeners.h"
#include "platform/ui/UiSelectable.h"

#include <string>
#include <vector>

namespace nl {

class UiToggle : public UiSelectable {
  public:
    /// Operations run with the new state on each change ("" argument: a bool).
    std::vector<UiCall> onValueChanged;
    /// C++ subscribers, run after onValueChanged with the new state.
    UiListeners<bool> changed;
    /// The exclusive group this toggle belongs to in its scene, or empty for none.
    std::string group;

    /// Scene fields: interactable, isOn, onValueChanged, group.
    void reflect(Reflector& r) override;
    /// Reports onValueChanged bindings that cannot run.
    void checkBindings() const override { checkCalls(onValueChanged, *this, "onValueChanged"); }

    /// The current state.
    bool isOn() const { return isOn_; }
    /// The current state (the same as isOn, named like the other controls).
    bool value() const { return isOn_; }
    /// Sets the state; fires the change event when it differs.
    void setValue(bool on);
    /// Sets the state without any event.
    void setValueWithoutNotify(bool on) { isOn_ = on; }
    /// A flip by the player; nothing when not usable.
    void userToggle();
    /// A press and release over the toggle flips it.
    void onPointerClick(const PointerEvent&) override { userToggle(); }

  private:
    void switchOffOthers();

    bool isOn_ = true;
};

} // namespace nl
