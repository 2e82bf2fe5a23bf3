#pragma once
// A bear trap on the floor: holds the player until the release bar is pressed full.
#include "platform/core/Behaviour.h"

namespace nl {

class EnterBearTrap : public Behaviour {
  public:
    /// True while this trap holds the player.
    bool PlayerStucked = false;
    /// True while the inventory's look-at probe hits a bear trap.
    bool seeTrap = false;

    void reflect(Reflector& r) override {
        Behaviour::reflect(r);
        r.field("PlayerStucked", PlayerStucked);
        r.field("seeTrap", seeTrap);
    }
};

} // namespace nl
