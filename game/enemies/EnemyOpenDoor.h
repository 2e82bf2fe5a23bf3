#pragma once
// The enemy side of a door: an enemy walking into the door's volume opens it through the
// door's own animation (restarting it if the door is already open). Enemies never close doors.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Door;
class NavObstacle;

class EnemyOpenDoor : public Behaviour {
  public:
    EnemyOpenDoor();
    ~EnemyOpenDoor() override;

    /// The door whose doorAnim and doorOpen this drives.
    Ref<Door> DoorScript;
    /// The navigation obstacle on this object, found when it starts.
    Ref<NavObstacle> Nav;
    /// True for one second after an enemy opened the door.
    bool Open = false;

    void reflect(Reflector& r) override;
    /// The door counts as closed and its obstacle is off.
    void start() override;
    /// Opens the door for a body tagged "DoorActivator".
    void onTriggerEnter(SceneObject& other) override;
    Sequence Starting();
};

} // namespace nl
