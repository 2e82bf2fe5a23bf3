#pragma once
// The ghost's sight test: a ray from the ghost towards the player.
#include "platform/core/Behaviour.h"

namespace nl {

class WispethRaycast : public Behaviour {
  public:
    /// True while the ghost has a clear line to the player.
    bool detected = false;

    void reflect(Reflector& r) override;
};

} // namespace nl
