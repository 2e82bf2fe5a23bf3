#pragma once
// On a part of a limp body: throws it once along its forward axis as it appears, with gravity
// on, and stops its flight a second later so the body slumps where it stood.
#include "platform/core/Behaviour.h"

namespace nl {

class AddForce : public Behaviour {
  public:
    void start() override;
    void reflect(Reflector& r) override;
    /// Waits 1 s, then zeroes the body's velocity.
    Sequence StopRagdoll();
};

} // namespace nl
