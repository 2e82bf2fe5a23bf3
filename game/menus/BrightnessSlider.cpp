/*
 * Keeps the stored brightness, the display and the slider at one value. At start the value goes
 * from the settings to the display and the slider; a slider change sends it to the settings and
 * the display.
 */
#include "game/menus/BrightnessSlider.h"

#include "game/menus/SettingsKeys.h"
#include "platform/core/Scene.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/UiSlider.h"

namespace nl {

namespace {

void applyBrightness(const Component& from, float value) {
    // Without a RenderWorld in the scene the display step is skipped.
    if (RenderWorld* world = from.scene().system<RenderWorld>())
        world->quality().setBrightness(value);
}

} // namespace

BrightnessSlider::BrightnessSlider() = default;
BrightnessSlider::~BrightnessSlider() = default;

void BrightnessSlider::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Slider", Slider);
    r.op("ChangeBrightness", &BrightnessSlider::ChangeBrightness);
}

const Component* BrightnessSlider::subscribedControl() const { return Slider.get(); }

void BrightnessSlider::start() {
    const float stored = keys::Brightness.read(settings());
    applyBrightness(*this, stored);
    // Set without notifying, so that showing the stored value does not run the slider's change
    // handler and store it again.
    Slider->setValueWithoutNotify(stored);
}

void BrightnessSlider::ChangeBrightness(float value) {
    keys::Brightness.write(settings(), value);
    applyBrightness(*this, value);
}

} // namespace nl
