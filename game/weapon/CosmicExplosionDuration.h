#pragma once
// On the explosion template: each explosion removes itself after `life` seconds.
#include "platform/core/Behaviour.h"

namespace nl {

class CosmicExplosionDuration : public Behaviour {
  public:
    /// Seconds the explosion exists.
    float life = 0.6f;

    void reflect(Reflector& r) override;
    void start() override;
};

} // namespace nl
