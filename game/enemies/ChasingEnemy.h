#pragma once
// The state the three chasing enemies share and that other behaviours write from outside:
// hiding places, the day cycle, the scene setup, lures and the knock-out.
#include "platform/core/Behaviour.h"

namespace nl {

class ChasingEnemy : public Behaviour {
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
    /// True while the player hides in any hiding place; set and cleared by the hiding places.
    bool HidingCheck = false;

    void reflect(Reflector& r) override {
        Behaviour::reflect(r);
        r.field("chaseSpeed", chaseSpeed);
        r.field("detectionDistance", detectionDistance);
        r.field("walking", walking);
        r.field("chasing", chasing);
        r.field("searching", searching);
        r.field("HidingCheck", HidingCheck);
    }
};

/// A chasing enemy that also runs to noises: it has the lure flag.
class LuredEnemy : public ChasingEnemy {
  public:
    /// Lured: running to the lure point; set by the noise sources and the bear trap.
    bool goitem = false;

    void reflect(Reflector& r) override {
        ChasingEnemy::reflect(r);
        r.field("goitem", goitem);
    }
};

} // namespace nl
