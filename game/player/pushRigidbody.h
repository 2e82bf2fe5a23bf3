#pragma once
// On the player: loose physics bodies the character capsule walks into are pushed level along
// the walk; stepping down onto one, or touching a kinematic one, pushes nothing.
#include "platform/core/Behaviour.h"
#include "platform/physics/PhysicsTypes.h"

namespace nl {

class pushRigidbody : public Behaviour, public CapsuleHitReceiver {
  public:
    /// Speed given to a pushed body per unit of level move direction, metres per second.
    float pushPower = 0;

    void reflect(Reflector& r) override;
    void onCapsuleHit(const CapsuleHit& hit) override;
};

} // namespace nl
