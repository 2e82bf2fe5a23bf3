#pragma once
// A drawer or a locker hatch: toggles between open and closed through its animation.
#include "game/items/FurnitureSounds.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Animator;

class Drawers : public Behaviour {
  public:
    Drawers();
    ~Drawers() override;

    /// The drawer's animator (states "Open" and "Close"), found on the drawer's own object.
    Ref<Animator> DrawerAnim;
    /// True while open.
    bool DrawerOpen = false;
    /// Played when the player opens or shuts it (not by the house reset).
    FurnitureSounds sounds;

    void reflect(Reflector& r) override;

    /// Opens a closed drawer or closes an open one, from the start of its animation.
    void PlayAnimationDoor();
    /// The player's toggle: the same, with the drawer's sound.
    void toggleAloud();

  protected:
    void onEnable() override;
};

} // namespace nl
