#pragma once
// One of the house's doors: toggles between open and closed through its animation; an open door
// switches on its navigation obstacle so the chasing enemies walk round it.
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

    /// The door's animator (states "Open" and "Close"), found on the door's own object.
    Ref<Animator> doorAnim;
    /// True while the door is open; also set by an enemy opening it.
    bool doorOpen = false;
    /// Played when the player opens or shuts the door (not by the house reset).
    FurnitureSounds sounds;

    void reflect(Reflector& r) override;

    /// Opens a closed door or closes an open one, from the start of its animation.
    void PlayAnimationDoor();
    /// The player's toggle: the same, with the door's sound.
    void toggleAloud();

  protected:
    void onEnable() override;

  private:
    // Found on the door's own object; live only while the door is open.
    Ref<NavObstacle> Nav;
};

} // namespace nl
