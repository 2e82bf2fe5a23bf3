#pragma once
// An axis-aligned box in world space, metres: what the renderer's culling and the ghost's
// "am I on screen" question work with.
#include "platform/core/MathTypes.h"

namespace nl {

struct Bounds {
    /// Smallest corner; each component <= the same component of `max`.
    Vec3 min{0};
    /// Largest corner.
    Vec3 max{0};

    /// The box with centre `center` and full edge lengths `size` (negative lengths are taken
    /// as their absolute value).
    static Bounds fromCenterSize(Vec3 center, Vec3 size);
    /// The box enclosing the local box `local` after the transform `localToWorld`.
    static Bounds transformed(const Bounds& local, const Mat4& localToWorld);
    /// Midpoint of the box.
    Vec3 center() const { return (min + max) * 0.5f; }
    /// Full edge lengths, metres, each >= 0.
    Vec3 size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
};

} // namespace nl
