#pragma once
// The opening of every day: black screen, the opening camera move, then control back to the
// player and the enemies released.
#include "platform/core/Behaviour.h"

namespace nl {

class StartCam : public Behaviour {
  public:
    void reflect(Reflector& r) override;

    /// The opening of a new morning, started by the day cycle.
    Sequence CameraNew();
};

} // namespace nl
