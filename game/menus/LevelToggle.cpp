#include "game/menus/LevelToggle.h"

#include "game/menus/SettingsKeys.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiToggle.h"

namespace nl {

void LevelToggle::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("m_Toggle", m_Toggle);
    r.op("ToggleValueChanged", &LevelToggle::ToggleValueChanged);
}

void LevelToggle::start() {
    m_Toggle.set(object().get<UiToggle>());
    m_Toggle->changed.add([this](bool) { ToggleValueChanged(); }, this);
    if (keys::Difficulty.read(settings()) == value_) {
        m_Toggle->setValue(true);
    } else {
        keys::Difficulty.write(settings(), 0);
        m_Toggle->setValue(false);
    }
}

void LevelToggle::ToggleValueChanged() {
    const bool on = m_Toggle->isOn();
    keys::Difficulty.write(settings(), on ? value_ : 0);
    m_Toggle->setValue(on);
}

} // namespace nl
