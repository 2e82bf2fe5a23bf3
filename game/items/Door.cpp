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
    if (!doorAnim)
        doorAnim.set(object().get<Animator>());
    if (!Nav) {
        Nav.set(object().get<NavObstacle>());
        navCentre_ = Nav->center;
    }
}

void Door::PlayAnimationDoor() {
    if (doorOpen)
        shut();
    else
        swing(false);
}

void Door::toggleAloud(Vec3 from) {
    if (doorOpen) {
        shut();
    } else {
        // "Open" swings the leaf towards the object's forward side.
        const Vec3 local = glm::inverse(object().rotation()) * (from - object().position());
        swing(local.z > 0);
    }
    sounds.play(doorOpen);
}

// The leaf swings open the usual way or, `back`, the other way; the obstacle follows it.
void Door::swing(bool back) {
    doorAnim->playFromStart(back ? "OpenBack" : "Open");
    doorOpen = true;
    Nav->center = back ? Vec3(navCentre_.x, navCentre_.y, -navCentre_.z) : navCentre_;
    Nav->setEnabled(true);
}

void Door::shut() {
    doorAnim->playFromStart(doorAnim->isPlaying("OpenBack") ? "CloseBack" : "Close");
    doorOpen = false;
    Nav->setEnabled(false);
}

} // namespace nl
