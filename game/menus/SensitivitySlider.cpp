/*
 * Carries the look speed between the settings, Slidervalue and the slider. start() sets all three,
 * and ChangeSlider() takes the slider's value back to the other two.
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

// The player's chosen speed is theirs: opening a screen only shows it.
void SensitivitySlider::start() {
    const SettingsStore& s = settings();
    // Testing written() keeps a stored 0 as 0; only a missing value becomes 0.15.
    Slidervalue = keys::sens.written(s) ? keys::sens.read(s) : kFirstLookSpeed;
    Sensitivity->setValue(Slidervalue);
    keys::sens.write(settings(), Slidervalue);
}

void SensitivitySlider::ChangeSlider(float value) {
    Slidervalue = value;
    keys::sens.write(settings(), value);
    keys::Newbie.write(settings(), 1);
}

} // namespace nl
