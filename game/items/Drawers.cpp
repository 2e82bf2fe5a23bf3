/*
 * Flips a drawer between its two animations and records the new state, using the animator that
 * onEnable() finds unless one is already set.
 */
#include "game/items/Drawers.h"

#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"

namespace nl {

Drawers::Drawers() = default;
Drawers::~Drawers() = default;

void Drawers::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("DrawerAnim", DrawerAnim);
    r.field("DrawerOpen", DrawerOpen);
    sounds.reflect(r);
    r.op("PlayAnimationDoor", &Drawers::PlayAnimationDoor);
}

void Drawers::onEnable() {
    if (!DrawerAnim)
        DrawerAnim.set(object().get<Animator>());
}

void Drawers::PlayAnimationDoor() {
    const bool open = !DrawerOpen;
    DrawerAnim->playFromStart(open ? "Open" : "Close");
    DrawerOpen = open;
}

void Drawers::toggleAloud() {
    PlayAnimationDoor();
    // Read after the flip: a closed drawer has DrawerOpen true by now and plays its opening sound.
    sounds.play(DrawerOpen);
}

} // namespace nl
