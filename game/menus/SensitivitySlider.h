#pragma once
// The look-sensitivity slider, stored under "sens"; the player controller reads it on resume.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiSlider.h"

namespace nl {

class SensitivitySlider : public Behaviour {
  public:
    Ref<UiSlider> Sensitivity;
    /// The last value the slider reported.
    float Slidervalue = 0;

    void reflect(Reflector& r) override;
    /// The look speed of a player who has never chosen one.
    static constexpr float kFirstLookSpeed = 0.15f;

    /// Shows the stored "sens" and keeps it; with none stored, shows and stores 0.15.
    void start() override;
    /// Records and stores a new slider value; marks the slider as used.
    void ChangeSlider(float value);
};

} // namespace nl
