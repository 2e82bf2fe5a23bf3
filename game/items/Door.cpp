#include "game/items/Door.h"
#include "platform/animation/Animator.h"

namespace nl {

Door::Door() = default;
Door::~Door() = default;

void Door::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("doorAnim", doorAnim);
    r.field("doorOpen", doorOpen);
}

} // namespace nl
