/*
 * Turns the scene's marked box colliders into world-space boxes and supplies the two shapes
 * derived from them. collectNavBoxes walks the object tree from the roots, drops colliders that
 * are disabled, triggers or unmarked, places the rest through their object's transform and keeps
 * those with sane bounds. The corner numbering set in placeBox is what triangles relies on to find
 * the faces, while footprint needs only the x and z of the corners.
 */
#include "platform/navigation/NavGeometry.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Colliders.h"

#include <algorithm>
#include <cmath>

namespace nl {
namespace {

// Corner i of a box has bit 0 for +x, bit 1 for +y and bit 2 for +z.
NavBox placeBox(const SceneObject& object, const BoxCollider& box, bool blocking) {
    NavBox out;
    out.blocking = blocking;
    const Vec3 half = box.size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        const Vec3 sign{(i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f};
        out.corners[i] = object.transformPoint(box.center + half * sign);
    }
    out.min = out.max = out.corners[0];
    for (const Vec3& c : out.corners) {
        out.min = glm::min(out.min, c);
        out.max = glm::max(out.max, c);
    }
    return out;
}

void pushTriangle(std::vector<float>& verts, Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
    // The normal of a, b, c must point along outward; swapping two corners turns the winding
    // round.
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0)
        std::swap(b, c);
    for (const Vec3& v : {a, b, c})
        verts.insert(verts.end(), {v.x, v.y, v.z});
}

// Finite and no wider than kMaxNavBoxExtent: the tile arithmetic stays far from any overflow.
bool saneBounds(const NavBox& box) {
    const Vec3 extent = box.max - box.min;
    // Written as a negated <= so that a NaN extent is refused too.
    for (int axis = 0; axis < 3; ++axis)
        if (!std::isfinite(box.min[axis]) || !std::isfinite(box.max[axis]) ||
            !(extent[axis] <= kMaxNavBoxExtent))
            return false;
    return true;
}

void collect(Scene& scene, SceneObject& object, Log& log, std::vector<NavBox>& out) {
    // An inactive object ends the walk here, so its children are skipped with it.
    if (!object.activeInHierarchy())
        return;
    for (BoxCollider* box : object.getAll<BoxCollider>()) {
        if (!box->isActiveAndEnabled() || box->isTrigger || box->navigation.empty())
            continue;
        if (box->navigation != "walkable" && box->navigation != "blocking") {
            log.warning("navigation: " + object.path() +
                        ": BoxCollider field \"navigation\" is \"" + box->navigation +
                        "\" (expected \"\", \"walkable\" or \"blocking\"); skipped");
            continue;
        }
        const NavBox placed = placeBox(object, *box, box->navigation == "blocking");
        if (saneBounds(placed))
            out.push_back(placed);
        else
            log.warning("navigation: " + object.path() +
                        ": BoxCollider field \"size\" gives a box that is not finite or wider than " +
                        std::to_string(int(kMaxNavBoxExtent)) + " m in the world; skipped");
    }
    for (SceneObject* child : object.children())
        collect(scene, *child, log, out);
}

// Positive when o, a, b turn left, negative when they turn right, zero when they lie on one line
// or coincide.
float cross2(const Vec2& o, const Vec2& a, const Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

} // namespace

void NavBox::triangles(std::vector<float>& verts) const {
    const Vec3 mid = (min + max) * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        // b and c are the bits of the two other axes. For axis 0 they are 2 and 4, so side 0 takes
        // corners 0, 2, 6, 4 (the -x face) and side 1 takes 1, 3, 7, 5.
        const int b = 1 << ((axis + 1) % 3), c = 1 << ((axis + 2) % 3);
        for (int side = 0; side < 2; ++side) {
            const int base = side ? (1 << axis) : 0;
            const Vec3 q0 = corners[base], q1 = corners[base | b], q2 = corners[base | b | c],
                       q3 = corners[base | c];
            const Vec3 outward = (q0 + q2) * 0.5f - mid;
            pushTriangle(verts, q0, q1, q2, outward);
            pushTriangle(verts, q0, q2, q3, outward);
        }
    }
}

std::vector<float> NavBox::footprint() const {
    // Convex hull of the corners projected on the floor plane (monotone chain).
    std::vector<Vec2> p;
    for (const Vec3& c : corners)
        p.emplace_back(c.x, c.z);
    std::sort(p.begin(), p.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        // Testing <= 0 drops collinear and repeated points too: an upright box projects its 8
        // corners onto 4 places and ends with 4 hull points.
        while (k >= 2 && cross2(hull[k - 2], hull[k - 1], p[i]) <= 0)
            --k;
        hull[k++] = p[i];
    }
    // The way back along the other side; t keeps the finished first chain from being popped.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross2(hull[k - 2], hull[k - 1], p[i - 1]) <= 0)
            --k;
        hull[k++] = p[i - 1];
    }
    std::vector<float> out;
    // The way back ends on the starting point, so the last entry is left out.
    for (size_t i = 0; i + 1 < k; ++i)
        out.insert(out.end(), {hull[i].x, 0.f, hull[i].y});
    return out;
}

std::vector<NavBox> collectNavBoxes(Scene& scene, Log& log) {
    std::vector<NavBox> out;
    for (SceneObject* root : scene.roots())
        collect(scene, *root, log, out);
    return out;
}

} // namespace nl
