#pragma once
// A 2D vector field for scene files, written {"x": 0.5, "y": 0.5}; converts to and from Vec2.
#include "platform/core/Reflect.h"

namespace nl {

struct UiVec2 {
    /// Horizontal component (any finite value).
    float x = 0;
    /// Vertical component (any finite value).
    float y = 0;
    UiVec2() = default;
    /// From two components.
    UiVec2(float x_, float y_) : x(x_), y(y_) {}
    /// From a vector, so `rect.anchoredPosition = Vec2(...)` works.
    UiVec2(Vec2 v) : x(v.x), y(v.y) {}
    /// To a vector, for arithmetic.
    operator Vec2() const { return {x, y}; }
    /// Scene fields: x, y.
    void reflect(Reflector& r) {
        r.field("x", x);
        r.field("y", y);
    }
};

/// An axis-aligned rectangle: `min` is the bottom-left corner, `size` its width and height.
struct UiBox {
    Vec2 min{0};
    Vec2 size{0};
    /// The top-right corner.
    Vec2 max() const { return min + size; }
    /// True when `p` lies inside or on the edge.
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

} // namespace nl
