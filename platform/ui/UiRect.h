#pragma once
// A user-interface rectangle, placed inside its parent rectangle (or the canvas) by anchors, a
// pivot, an offset and a size. The object's own position, rotation and scale are not used.
// Lengths are canvas units unless a name says screen (pixels, origin bottom-left).
#include "platform/core/Component.h"
#include "platform/ui/UiVec2.h"

#include <string>
#include <vector>

namespace nl {

class Canvas;

class UiRect : public Component {
  public:
    /// Lower-left anchor as a fraction of the parent rectangle (0..1 each axis).
    UiVec2 anchorMin{0.5f, 0.5f};
    /// Upper-right anchor as a fraction of the parent rectangle (0..1, >= anchorMin).
    UiVec2 anchorMax{0.5f, 0.5f};
    /// The rectangle's own origin as a fraction of its size ((0, 0) bottom-left, (1, 1) top-right).
    UiVec2 pivot{0.5f, 0.5f};
    /// Offset of the pivot from the anchor point (the anchors' box at the pivot fraction).
    UiVec2 anchoredPosition{0, 0};
    /// Size minus the anchors' box size: the plain size when both anchors coincide.
    UiVec2 sizeDelta{100, 100};
    /// What the rectangle stands for to a keyboard or gamepad, one of roles() or empty. A key
    /// taps the live buttons of its role; a button without a role of its own takes the
    /// nearest role above it, so a group of offer buttons declares it once.
    std::string role;

    /// The roles a scene may declare.
    static const std::vector<std::string>& roles();

    /// Scene fields: anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, role.
    void reflect(Reflector& r) override;

    /// The nearest Canvas on this object or above it, or null.
    Canvas* canvas() const;
    /// The rectangle in canvas units (a canvas object's rectangle is the whole canvas).
    UiBox canvasBox() const;
    /// The rectangle in screen pixels.
    UiBox screenBox() const;
    /// Width and height in canvas units (negative when sizeDelta shrinks it past nothing).
    Vec2 size() const { return canvasBox().size; }
    /// Converts a screen point into canvas units relative to the pivot; false (local = 0, 0)
    /// when the rectangle is under no canvas.
    bool screenToLocal(Vec2 screenPoint, Vec2& local) const;
    /// True when the screen point lies inside the rectangle (edges included), under a canvas.
    bool contains(Vec2 screenPoint) const;
    /// This rectangle inside a parent rectangle `parent` (both canvas units).
    UiBox boxIn(const UiBox& parent) const;

  private:
    UiBox parentBox() const;
};

} // namespace nl
