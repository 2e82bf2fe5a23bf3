#pragma once
// The brightness setting, stored under "Brightness" and applied to the display at once. It sits
// on an object that is active from the start, so the stored value is applied when the scene
// starts even while its slider (on the pause screen) is hidden.
#include "game/ControlSubscriber.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class UiSlider;

class BrightnessSlider : public Behaviour, public ControlSubscriber {
  public:
    BrightnessSlider();
    ~BrightnessSlider() override;

    Ref<UiSlider> Slider;

    void reflect(Reflector& r) override;
    /// Applies the stored brightness and shows it on the slider.
    void start() override;
    /// Stores and applies a new value (bound to the slider's change in the scene).
    void ChangeBrightness(float value);
    const Component* subscribedControl() const override;
};

} // namespace nl
