#include "bot/Fingers.h"

#include "platform/input/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace nl {
namespace {

Vec2 centre(const UiRect& r) {
    const UiBox box = r.screenBox();
    return box.min + box.size * 0.5f;
}

constexpr float kMaxDragPixels = 60;

} // namespace

float Fingers::dragFor(float degrees, float lookSpeed) {
    return std::clamp(degrees / lookSpeed, -kMaxDragPixels, kMaxDragPixels);
}

void Fingers::stick(const UiRect& stick, Vec2 direction) {
    liftTap();
    // A hidden stick (the opening, a hiding place) takes no thumb: press again once it shows.
    if (glm::length(direction) < 1e-3f || !stick.object().activeInHierarchy()) {
        liftStick();
        return;
    }
    const UiBox box = stick.screenBox();
    const Vec2 middle = centre(stick);
    if (!stick_.at)
        press(stick_, middle);
    // A full push reaches the rim of the stick's area.
    move(stick_, middle + glm::normalize(direction) * std::min(1.f, glm::length(direction)) *
                              (0.5f * std::min(box.size.x, box.size.y)));
}

void Fingers::look(const UiRect& area, Vec2 pixels) {
    liftTap();
    if (glm::length(pixels) < 1e-3f || !area.object().activeInHierarchy()) {
        lift(look_);
        return;
    }
    // Start each drag right of the middle, clear of the stick and the buttons, and start over
    // before it would leave the screen.
    const UiBox box = area.screenBox();
    const Vec2 start = box.min + box.size * Vec2(0.62f, 0.55f);
    if (look_.at && glm::length(*look_.at - start) > 0.25f * box.size.y)
        lift(look_);
    if (!look_.at) {
        press(look_, start);
        return; // the drag counts from the frame after the finger lands
    }
    move(look_, *look_.at + pixels);
}

void Fingers::tap(const UiRect& button) {
    liftTap();
    press(tap_, centre(button));
}

void Fingers::release() {
    lift(stick_);
    lift(look_);
    lift(tap_);
}

// A finger that lands takes the lowest free id, as on a phone.
void Fingers::press(Finger& f, Vec2 at) {
    const auto taken = [&](int id) {
        for (const Finger* other : {&stick_, &look_, &tap_})
            if (other != &f && other->at && other->id == id)
                return true;
        return false;
    };
    f.id = 0;
    while (taken(f.id))
        ++f.id;
    f.at = at;
    input_.pointerDown(f.id, at);
}

void Fingers::move(Finger& f, Vec2 at) {
    f.at = at;
    input_.pointerMove(f.id, at);
}

// The look area and the stick read the touch list by finger id, so the fingers still down are
// lifted too when a lower id comes free; they land again, renumbered, at their next use.
void Fingers::lift(Finger& f) {
    if (!f.at)
        return;
    input_.pointerUp(f.id, *f.at);
    f.at.reset();
    for (Finger* other : {&stick_, &look_, &tap_})
        if (other->at && other->id > f.id) {
            input_.pointerUp(other->id, *other->at);
            other->at.reset();
        }
}

} // namespace nl
