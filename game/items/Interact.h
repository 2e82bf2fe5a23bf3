#pragma once
// The player's inventory: a single hand slot with one flag per carried item and the drop
// operations that put the carried item back into the world.
#include "platform/core/Behaviour.h"

namespace nl {

class Interact : public Behaviour {
  public:
    /// The hand slot: the carried item's flag is true; at most one is true.
    bool HasSecretKey = false;
    bool HasBattery = false;
    bool HasChainCutter = false;
    bool HasOldKey = false;
    bool HasScrew = false;
    bool HasPadlock = false;
    bool HasTeddy = false;
    bool HasHammer = false;
    bool HasShootgun = false;
    bool HasLever = false;

    void reflect(Reflector& r) override;

    // Each drop empties the hand slot of its item.
    void DropBattery();
    void DropChainCutter();
    void DropOldKey();
    void DropSecretKey();
    void DropScrewdriver();
    void DropPadlock();
    void Dropteddy();
    void DroppHammmmmerrr();
    void DropshooootGun();
    void DropppLever();
};

} // namespace nl
