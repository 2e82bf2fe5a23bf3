/*
 * Ties a toggle to one settings key: start sets the toggle from the store, and each reported
 * change is written back.
 */
#include "game/menus/StoredToggle.h"

#include "platform/core/SceneObject.h"

namespace nl {

void StoredToggle::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("m_Toggle", m_Toggle);
    r.op("ToggleValueChanged", &StoredToggle::ToggleValueChanged);
}

const Component* StoredToggle::subscribedControl() const { return object().get<UiToggle>(); }

void StoredToggle::start() {
    m_Toggle.set(object().get<UiToggle>());
    m_Toggle->changed.add([this](bool) { ToggleValueChanged(); }, this);
    // A key never written reads as its neverWritten value, so a toggle for 0 goes on under a
    // default of 0.
    if (key_.read(settings()) == value_) {
        m_Toggle->setValue(true);
        switchedOn();
    } else {
        notStoredAtStart();
    }
}

void StoredToggle::ToggleValueChanged() {
    const bool on = m_Toggle->isOn();
    key_.write(settings(), on ? value_ : 0);
    m_Toggle->setValue(on);
    if (on)
        switchedOn();
}

} // namespace nl
