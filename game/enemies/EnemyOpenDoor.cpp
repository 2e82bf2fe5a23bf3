/*
 * Opens a door for a tagged body, turns the door's navigation obstacle on and raises Open, which
 * DoorOpenCooldown polls and Starting lowers again.
 */
#include "game/enemies/EnemyOpenDoor.h"

#include "game/items/Door.h"
#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavObstacle.h"

namespace nl {

EnemyOpenDoor::EnemyOpenDoor() = default;
EnemyOpenDoor::~EnemyOpenDoor() = default;

void EnemyOpenDoor::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("DoorScript", DoorScript);
    r.field("Nav", Nav);
    r.field("Open", Open);
    r.sequence("Starting", &EnemyOpenDoor::Starting);
}

void EnemyOpenDoor::start() {
    // Must come first, as the next line already uses Nav; the obstacle has to sit on this same
    // object.
    Nav.set(object().get<NavObstacle>());
    Nav->setEnabled(false);
    DoorScript->doorOpen = false;
    Open = false;
}

void EnemyOpenDoor::onTriggerEnter(SceneObject& other) {
    if (!other.compareTag("DoorActivator"))
        return;
    DoorScript->doorAnim->playFromStart("Open");
    // Keeps the door's own state in step with the animation started from outside.
    DoorScript->doorOpen = true;
    Nav->setEnabled(true);
    Open = true;
    startSequence("Starting");
}

Sequence EnemyOpenDoor::Starting() {
    co_await wait(1);
    Open = false;
}

} // namespace nl
