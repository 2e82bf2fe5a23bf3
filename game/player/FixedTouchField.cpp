/*
 * Pointer events record which finger presses the area and where; update then turns that finger's
 * position into a drag once a frame. The stored old position links the two.
 */
#include "game/player/FixedTouchField.h"

#include "platform/core/Ref.h"
#include "platform/input/InputSystem.h"

namespace nl {

void FixedTouchField::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("TouchDist", TouchDist);
    r.field("PointerOld", PointerOld);
    r.field("PointerId", PointerId);
    r.field("Pressed", Pressed);
}

void FixedTouchField::onPointerDown(const PointerEvent& e) {
    Pressed = true;
    PointerId = e.pointerId;
    // Starting from the press point keeps the first drag from jumping across the gap left since
    // the previous press.
    PointerOld = e.position;
}

void FixedTouchField::onPointerUp(const PointerEvent&) {
    Pressed = false;
}

void FixedTouchField::update() {
    if (!Pressed) {
        TouchDist = Vec2(0);
        return;
    }
    const InputSystem* system = scene().system<InputSystem>();
    if (!system)
        throw MissingReference("InputSystem");
    const Input& input = system->input();
    // The pointer id doubles as an index into the touch list; anything else is the mouse.
    const Vec2 position = PointerId >= 0 && PointerId < input.touchCount()
                              ? input.touch(PointerId).position
                              : input.mousePosition();
    // From (100, 200) to (112, 195) the drag is (12, -5).
    TouchDist = position - Vec2(PointerOld);
    PointerOld = position;
}

} // namespace nl
