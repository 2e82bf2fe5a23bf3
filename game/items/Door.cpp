/*
 * Flips a door between two animations and keeps its flag and navigation obstacle in step, using
 * the components that onEnable() looked up.
 */
#include "game/items/Door.h"

#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavObstacle.h"

namespace nl {

Door::Door() = default;
Door::~Door() = default;

void Door::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("doorAnim", doorAnim);
    r.field("doorOpen", doorOpen);
    sounds.reflect(r);
    r.op("PlayAnimationDoor", &Door::PlayAnimationDoor);
}

void Door::onEnable() {
    // A reference that is already set is kept, here and below.
    if (!doorAnim)
        doorAnim.set(object().get<Animator>());
    if (!Nav)
        Nav.set(object().get<NavObstacle>());
}

void Door::PlayAnimationDoor() {
    const bool open = !doorOpen;
    doorAnim->playFromStart(open ? "Open" : "Close");
    doorOpen = open;
    Nav->setEnabled(open);
}

void Door::toggleAloud() {
    PlayAnimationDoor();
    // The flag has already flipped, so it names the new state and selects the matching sound.
    sounds.play(doorOpen);
}

} // namespace nl
