#pragma once
// The on-screen press-and-hold control that frees the player from the trap it names; offered
// while the player is held and looks at that trap.
#include "game/puzzles/PressAndHold.h"

namespace nl {

class EnterBearTrap;

class BearTrap : public PressAndHold {
  public:
    BearTrap();
    ~BearTrap() override;

    /// True while the player's look ray hits a trap part; written by the inventory.
    bool seeTrap = false;
    /// The trap this control frees.
    Ref<EnterBearTrap> BearTrapp;

    /// Fields: removeBar, PressButton, seeTrap, BearTrapp.
    void reflect(Reflector& r) override;
    /// Advances the bar, then frees the trap once it is full.
    void update() override;
};

} // namespace nl
