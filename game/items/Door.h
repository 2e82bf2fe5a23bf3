#pragma once
// One of the house's doors: toggles between open and closed through its animation; an open door
// switches on its navigation obstacle so the chasing enemies walk round it. The player's own
// toggle swings a shut door away from where they stand ("OpenBack" when they stand on the side
// "Open" swings to), so the leaf never sweeps them round into the corner behind it.
#include "game/items/FurnitureSounds.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Animator;
class NavObstacle;

class Door : public Behaviour {
  public:
    Door();
    ~Door() override;

    /// The door's animator (states "Open", "Close", "OpenBack", "CloseBack"), found on the
    /// door's own object.
    Ref<Animator> doorAnim;
    /// True while the door is open; also set by an enemy opening it.
    bool doorOpen = false;
    /// Played when the player opens or shuts the door (not by the house reset).
    FurnitureSounds sounds;

    void reflect(Reflector& r) override;

    /// Opens a closed door the usual way ("Open") or closes an open one whichever way it
    /// swung, from the start of its animation.
    void PlayAnimationDoor();
    /// The player's toggle, with the door's sound: a shut door swings away from `from` (world,
    /// where the player stands); an open one closes.
    void toggleAloud(Vec3 from);

  protected:
    void onEnable() override;

  private:
    void swing(bool back);
    void shut();

    // Found on the door's own object; live only while the door is open.
    Ref<NavObstacle> Nav;
    // The obstacle's centre as the scene gives it (on the side "Open" swings to), object space.
    Vec3 navCentre_{0};
};

} // namespace nl
