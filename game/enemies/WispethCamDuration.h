#pragma once
// Switches to the ghost's camera when its object starts (the day transition switches back).
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class WispethCamDuration : public Behaviour {
  public:
    /// Switched on at start.
    Ref<SceneObject> Cam;
    /// Switched off at start.
    Ref<SceneObject> MainCam;
    /// Seconds; kept for scenes that set it, unused.
    float DeltaT = 2;
    /// Seconds; kept for scenes that set it, unused.
    float timeElapsed = 0;

    void reflect(Reflector& r) override;
    void start() override;
};

} // namespace nl
