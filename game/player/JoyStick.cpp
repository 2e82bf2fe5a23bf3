/*
 * Turns pointer events on the stick into a direction and keeps the head-bob, footsteps and Idle
 * flag in step with the press. start has to find the two images before an event arrives. A press
 * runs the drag step at once, so a touch steers before the finger moves. Day and ground are read
 * only on a press, so a change while the finger is held shows at the next one.
 */
#include "game/player/JoyStick.h"

#include "game/flow/DaysManager.h"
#include "game/player/PITIO.h"
#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

#include <glm/geometric.hpp>

namespace nl {

namespace {
// The rectangle of a stick image; an image without one counts as a missing reference.
UiRect& rectOf(const Ref<UiImage>& image) {
    UiRect* rect = image->rect();
    if (!rect)
        throw MissingReference(std::string(image.fieldName()) + " (no UiRect)");
    return *rect;
}
} // namespace

JoyStick::JoyStick() {
    jsContainer.setFieldName("jsContainer");
    joystick.setFieldName("joystick");
}

JoyStick::~JoyStick() = default;

void JoyStick::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("InputDirection", InputDirection);
    r.field("HeadBob", HeadBob);
    r.field("Idle", Idle);
    r.field("Days", Days);
    r.field("fOOTsTERPS", fOOTsTERPS);
    r.field("FootstepsGrass", FootstepsGrass);
    r.field("FootseptsScript", FootseptsScript);
}

void JoyStick::start() {
    jsContainer.set(object().get<UiImage>());
    const auto& children = object().children();
    // An object without children leaves the handle unset instead of reading the front of an empty
    // list.
    joystick.set(children.empty() ? nullptr : children.front()->get<UiImage>());
    InputDirection = Vec3(0);
}

void JoyStick::onDrag(const PointerEvent& e) {
    UiRect& container = rectOf(jsContainer);
    Vec2 point(0);
    // A failed conversion counts as the container's origin, giving a zero direction.
    if (!container.screenToLocal(e.position, point))
        point = Vec2(0);
    const Vec2 size = container.size();
    point.x /= size.x;
    point.y /= size.y;
    // In a container 200 wide, a local x of 50 becomes 0.25 and then a direction of 0.5, which
    // puts the handle at about 33. At full deflection it sits a third of the size out, about 67.
    InputDirection = Vec3(2 * point.x, 2 * point.y, 0);
    // Shorter vectors stay as they are, which keeps partial deflection and avoids normalising a
    // zero vector.
    if (glm::length(InputDirection) > 1)
        InputDirection = glm::normalize(InputDirection);
    rectOf(joystick).anchoredPosition =
        Vec2(InputDirection.x * size.x / 3, InputDirection.y * size.y / 3);
}

void JoyStick::onPointerDown(const PointerEvent& e) {
    onDrag(e);
    Idle = false;
    startWalkAnimation();
    chooseFootsteps();
}

void JoyStick::onPointerUp(const PointerEvent&) {
    HeadBob->play("Idleee");
    InputDirection = Vec3(0);
    rectOf(joystick).anchoredPosition = Vec2(0);
    Idle = true;
    fOOTsTERPS->setActive(false);
    FootstepsGrass->setActive(false);
}

void JoyStick::startWalkAnimation() {
    // Only the exact values 1 to 5 choose a walk; with any other counter, no new animation is
    // started here.
    const float day = Days->DaysCounter;
    if (day == 1)
        HeadBob->play("Walkkk");
    else if (day == 2 || day == 3)
        HeadBob->play("WalkAnimationDay2");
    else if (day == 4 || day == 5)
        HeadBob->play("WalkAnimationD3");
}

void JoyStick::chooseFootsteps() {
    // The two tests are independent: if both flags are set the indoor sound wins by running last,
    // and if neither is set both sound objects stay as they were.
    if (FootseptsScript->Outside) {
        FootstepsGrass->setActive(true);
        fOOTsTERPS->setActive(false);
    }
    if (FootseptsScript->Inside) {
        FootstepsGrass->setActive(false);
        fOOTsTERPS->setActive(true);
    }
}

} // namespace nl
