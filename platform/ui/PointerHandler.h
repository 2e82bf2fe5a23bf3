#pragma once
// Pointer callbacks for components on user-interface objects. A behaviour on an object with a
// UiRect multiply-inherits PointerHandler and overrides what it needs; the UiSystem calls it
// (inside scene.guarded, so a missing reference ends only that callback).
#include "platform/core/MathTypes.h"

namespace nl {

/// One pointer callback's data. Positions are screen pixels, origin bottom-left.
struct PointerEvent {
    /// 0 and up for fingers, negative for mouse buttons (-1 left).
    int pointerId = 0;
    /// Where the pointer is now.
    Vec2 position{0};
    /// Movement since this pointer's previous event, in pixels (zero on the down).
    Vec2 delta{0};
    /// Where the pointer went down.
    Vec2 pressPosition{0};
};

/// Override any of these; all do nothing by default.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    /// The pointer went down on this object (the topmost target under it, or a child of it).
    virtual void onPointerDown(const PointerEvent&) {}
    /// A pointer that went down here moved, wherever it is now.
    virtual void onDrag(const PointerEvent&) {}
    /// A pointer that went down here was lifted, wherever it is now.
    virtual void onPointerUp(const PointerEvent&) {}
    /// A pointer that went down here was lifted over this object again (after onPointerUp).
    virtual void onPointerClick(const PointerEvent&) {}
};

} // namespace nl
