#pragma once
// The static boxes the navigation mesh is built from, in world space.
#include "platform/core/MathTypes.h"

#include <array>
#include <vector>

namespace nl {

class Log;
class Scene;

/// One collider box placed in the world: its 8 corners and its world bounds.
struct NavBox {
    std::array<Vec3, 8> corners{};
    Vec3 min{0};
    Vec3 max{0};
    /// Walls and furniture agents go round; otherwise a floor agents walk on.
    bool blocking = false;

    /// The 12 surface triangles, 36 floats (x, y, z) per box face-wound outwards.
    void triangles(std::vector<float>& verts) const;
    /// The outline of the box seen from above, as (x, y, z) points of a convex polygon.
    std::vector<float> footprint() const;
};

/// Largest extent of one navigation box along any axis, in metres; a larger or non-finite box
/// is refused.
inline constexpr float kMaxNavBoxExtent = 10000.f;

/// Every live, non-trigger BoxCollider of the scene marked "walkable" or "blocking".
/// An unknown navigation value, or a box beyond kMaxNavBoxExtent or not finite, is logged
/// (object and field named) and the box skipped.
std::vector<NavBox> collectNavBoxes(Scene& scene, Log& log);

} // namespace nl
