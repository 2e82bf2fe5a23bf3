#pragma once
// A bear trap on the floor: holds the player until the release bar is pressed full.
#include "platform/core/Behaviour.h"

namespace nl {

class EnterBearTrap : public Behaviour {
  public:
    /// True while this trap holds the player.
    bool PlayerStucked = false;

    void reflect(Reflector& r) override {
        Behaviour::reflect(r);
        r.field("PlayerStucked", PlayerStucked);
    }
};

} // namespace nl
