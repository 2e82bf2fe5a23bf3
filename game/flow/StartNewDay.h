#pragma once
// The scene setup from the stored choices, kept enforced every frame and re-applied at each new
// morning.
#include "platform/core/Behaviour.h"

namespace nl {

class StartNewDay : public Behaviour {
  public:
    void reflect(Reflector& r) override;

    /// Re-applies the enemy selection at a new morning, started by the day cycle.
    Sequence CheckDays();
};

} // namespace nl
