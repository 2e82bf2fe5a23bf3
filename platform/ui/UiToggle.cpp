/*
 * Holds a switch's state, with player flips and code changes both passing through setValue.
 */
#include "platform/ui/UiToggle.h"

namespace nl {

void UiToggle::reflect(Reflector& r) {
    UiSelectable::reflect(r);
    r.field("isOn", isOn_);
    r.field("onValueChanged", onValueChanged);
}

void UiToggle::setValue(bool on) {
    if (on == isOn_)
        return;
    // Stored before the events so handlers read the new state.
    isOn_ = on;
    runCalls(onValueChanged, *this, "onValueChanged", on);
    changed.notify(*this, on);
}

void UiToggle::userToggle() {
    if (usable())
        setValue(!isOn_);
}

} // namespace nl
