#include "game/menus/QualityToggle.h"

#include "game/menus/Quality.h"
#include "game/menus/SettingsKeys.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiToggle.h"

namespace nl {

void QualityToggle::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("m_Toggle", m_Toggle);
    r.op("ToggleValueChanged", &QualityToggle::ToggleValueChanged);
}

void QualityToggle::start() {
    m_Toggle.set(object().get<UiToggle>());
    m_Toggle->changed.add([this](bool) { ToggleValueChanged(); }, this);
    if (keys::QualitySettings.read(settings()) == stored_) {
        m_Toggle->setValue(true);
        applyQualityLevel(*this, level_);
    }
}

void QualityToggle::ToggleValueChanged() {
    if (m_Toggle->isOn()) {
        keys::QualitySettings.write(settings(), stored_);
        m_Toggle->setValue(true);
        applyQualityLevel(*this, level_);
    } else {
        keys::QualitySettings.write(settings(), 0);
        m_Toggle->setValue(false);
    }
}

} // namespace nl
