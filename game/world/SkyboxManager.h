#pragma once
// Turns the night sky slowly: its rotation follows the game time since the scene started.
#include "platform/core/Behaviour.h"

namespace nl {

class SkyboxManager : public Behaviour {
  public:
    /// Degrees of sky rotation per second of game time.
    float speed = 0.5f;

    void reflect(Reflector& r) override;
    void update() override;
};

} // namespace nl
