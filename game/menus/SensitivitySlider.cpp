/*
 * Connects the sensitivity slider to the store: ChangeSlider() records a reported value and sets
 * Newbie, which start() checks.
 */
#include "game/menus/SensitivitySlider.h"

#include "game/menus/SettingsKeys.h"
#include "platform/ui/UiSlider.h"

namespace nl {

void SensitivitySlider::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Sensitivity", Sensitivity);
    r.field("Slidervalue", Slidervalue);
    r.op("ChangeSlider", &SensitivitySlider::ChangeSlider);
}

void SensitivitySlider::start() {
    Slidervalue = 0.5f;
    Sensitivity->setValue(0.15f);
    keys::sens.write(settings(), Slidervalue);
    if (keys::Newbie.read(settings()) == 1)
        Sensitivity->setValue(keys::sens.read(settings()));
}

void SensitivitySlider::ChangeSlider(float value) {
    Slidervalue = value;
    keys::sens.write(settings(), value);
    // Nothing in this class sets Newbie back to 0, so one change marks the slider as used for
    // later starts too.
    keys::Newbie.write(settings(), 1);
}

} // namespace nl
