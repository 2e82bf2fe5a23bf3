#pragma once
// The second chasing enemy: patrols, sees, chases and catches the player.
#include "platform/core/Behaviour.h"

namespace nl {

class Grandpa : public Behaviour {
  public:
    /// Agent speed while chasing; scene value, set per difficulty level.
    float chaseSpeed = 0;
    /// Length of the sight ray, metres; scene value, overwritten by the scene setup.
    float detectionDistance = 0;
    /// Patrolling towards the current patrol point.
    bool walking = false;
    /// Chasing the player; cleared from outside at game over and by the knock-out.
    bool chasing = false;
    /// Set when chasing, lured or reset for a new day; keeps the idle sight step off.
    bool searching = false;
    /// True while the player hides in any hiding place; set and cleared by the hiding places.
    bool HidingCheck = false;

    void reflect(Reflector& r) override;
};

} // namespace nl
