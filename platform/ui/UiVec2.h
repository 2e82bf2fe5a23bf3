#pragma once
// A 2D vector field for scene files, written {"x": 0.5, "y": 0.5}; converts to and from Vec2.
#include "platform/core/Reflect.h"

namespace nl {

struct UiVec2 {
    float x = 0;
    float y = 0;
    UiVec2() = default;
    UiVec2(float x_, float y_) : x(x_), y(y_) {}
    UiVec2(Vec2 v) : x(v.x), y(v.y) {}
    operator Vec2() const { return {x, y}; }
    void reflect(Reflector& r) {
        r.field("x", x);
        r.field("y", y);
    }
};

/// An axis-aligned rectangle: `min` is the bottom-left corner, `size` its width and height.
struct UiBox {
    Vec2 min{0};
    Vec2 size{0};
    Vec2 max() const { return min + size; }
    /// True when `p` lies inside or on the edge.
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

} // namespace nl
