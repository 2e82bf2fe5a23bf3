#pragma once
// The third chasing enemy: patrols, runs to noises, chases and catches the player.
#include "platform/core/Behaviour.h"

namespace nl {

class NOS : public Behaviour {
  public:
    /// Agent speed while chasing or running to a lure; scene value, set per difficulty level.
    float chaseSpeed = 0;
    /// Length of the sight ray, metres; scene value, overwritten by the scene setup.
    float detectionDistance = 0;
    /// Patrolling towards the current patrol point.
    bool walking = false;
    /// Chasing the player; cleared from outside at game over and by the knock-out.
    bool chasing = false;
    /// Set when chasing, lured or reset for a new day; keeps the idle sight step off.
    bool searching = false;
    /// Lured: running to the lure point; set by the noise sources and the bear trap.
    bool goitem = false;
    /// True while the player hides in any hiding place; set and cleared by the hiding places.
    bool HidingCheck = false;

    void reflect(Reflector& r) override;
};

} // namespace nl
