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
    /// Moves the slider to 0.15, stores the last seen value and, once the slider has been
    /// used ("Newbie" 1), shows the stored value.
    void start() override;
    /// Records and stores a new slider value; marks the slider as used.
    void ChangeSlider(float value);
};

} // namespace nl
