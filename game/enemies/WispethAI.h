#pragma once
// The ghost: walks towards the player while unseen and drains the player's health while seen.
#include "platform/core/Behaviour.h"

namespace nl {

class WispethAI : public Behaviour {
  public:
    /// The player's health against the ghost, 0..100; back to 100 at every new morning.
    float playerHealth = 100;

    void reflect(Reflector& r) override;

    /// Walking speed towards the player, units per second; set per difficulty level.
    float m_speed = 0;
    /// Health drained per second while the player looks at the ghost; set per difficulty level.
    float healthDecreaseRate = 0;
};

} // namespace nl
