#include "bot/Fingers.h"

#include "platform/input/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

#include <glm/geometric.hpp>

namespace nl {
namespace {

Vec2 centre(const UiRect& r) {
    const UiBox box = r.screenBox();
    return box.min + box.size * 0.5f;
}

} // namespace

void Fingers::stick(const UiRect& stick, Vec2 direction) {
    liftTap();
    // A hidden stick (the opening, a hiding place) takes no thumb: press again once it shows.
    if (glm::length(direction) < 1e-3f || !stick.object().activeInHierarchy()) {
        liftStick();
        return;
    }
    const UiBox box = stick.screenBox();
    const Vec2 middle = centre(stick);
    if (!stickAt_)
        input_.pointerDown(kStickFinger, middle);
    // A full push reaches the rim of the stick's area.
    stickAt_ = middle + glm::normalize(direction) * std::min(1.f, glm::length(direction)) *
                            (0.5f * std::min(box.size.x, box.size.y));
    input_.pointerMove(kStickFinger, *stickAt_);
}

void Fingers::look(const UiRect& area, Vec2 pixels) {
    liftTap();
    if (glm::length(pixels) < 1e-3f || !area.object().activeInHierarchy()) {
        if (lookAt_)
            input_.pointerUp(kLookFinger, *lookAt_);
        lookAt_.reset();
        return;
    }
    // Start each drag right of the middle, clear of the stick and the buttons, and start over
    // before it would leave the screen.
    const UiBox box = area.screenBox();
    const Vec2 start = box.min + box.size * Vec2(0.62f, 0.55f);
    if (lookAt_ && glm::length(*lookAt_ - start) > 0.25f * box.size.y) {
        input_.pointerUp(kLookFinger, *lookAt_);
        lookAt_.reset();
    }
    if (!lookAt_) {
        lookAt_ = start;
        input_.pointerDown(kLookFinger, start);
        return; // the drag counts from the frame after the finger lands
    }
    *lookAt_ += pixels;
    input_.pointerMove(kLookFinger, *lookAt_);
}

void Fingers::tap(const UiRect& button) {
    liftTap();
    tapAt_ = centre(button);
    input_.pointerDown(kTapFinger, *tapAt_);
}

void Fingers::release() {
    liftStick();
    if (lookAt_)
        input_.pointerUp(kLookFinger, *lookAt_);
    lookAt_.reset();
    liftTap();
}

void Fingers::liftStick() {
    if (stickAt_)
        input_.pointerUp(kStickFinger, *stickAt_);
    stickAt_.reset();
}

void Fingers::liftTap() {
    if (tapAt_)
        input_.pointerUp(kTapFinger, *tapAt_);
    tapAt_.reset();
}

} // namespace nl
