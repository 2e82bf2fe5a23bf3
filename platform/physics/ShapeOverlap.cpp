#include "platform/physics/ShapeOverlap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nl::detail {

std::optional<PlacedShape> placeShape(const btCollisionShape& shape, const btTransform& t) {
    PlacedShape s;
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        s.box = true;
        s.centre = t.getOrigin();
        s.axes = t.getBasis();
        s.half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        return s;
    case SPHERE_SHAPE_PROXYTYPE:
        s.p = s.q = t.getOrigin();
        s.radius = static_cast<const btSphereShape&>(shape).getRadius();
        return s;
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        const btVector3 up = t.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
        s.p = t.getOrigin() - up;
        s.q = t.getOrigin() + up;
        s.radius = capsule.getRadius();
        return s;
    }
    default:
        return std::nullopt;
    }
}

namespace {

// Squared distance between segments p1..q1 and p2..q2 (closest points clamped to both).
btScalar segmentSegment2(btVector3 p1, btVector3 q1, btVector3 p2, btVector3 q2) {
    const btVector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
    btScalar s = 0, t = 0;
    if (a <= SIMD_EPSILON && e <= SIMD_EPSILON)
        return r.length2();
    if (a <= SIMD_EPSILON) {
        t = std::clamp(f / e, btScalar(0), btScalar(1));
    } else {
        const btScalar c = d1.dot(r);
        if (e <= SIMD_EPSILON) {
            s = std::clamp(-c / a, btScalar(0), btScalar(1));
        } else {
            const btScalar b = d1.dot(d2), denom = a * e - b * b;
            s = denom > 0 ? std::clamp((b * f - c * e) / denom, btScalar(0), btScalar(1)) : 0;
            t = (b * s + f) / e;
            if (t < 0)
                t = 0, s = std::clamp(-c / a, btScalar(0), btScalar(1));
            else if (t > 1)
                t = 1, s = std::clamp((b - c) / a, btScalar(0), btScalar(1));
        }
    }
    return (p1 + d1 * s - (p2 + d2 * t)).length2();
}

// Squared distance from the point p + d t to a box of half extents h at the origin.
btScalar pointBox2(const btVector3& p, const btVector3& d, btScalar t, const btVector3& h) {
    btScalar sum = 0;
    for (int i = 0; i < 3; ++i) {
        const btScalar x = p[i] + d[i] * t;
        const btScalar out = std::max(std::abs(x) - h[i], btScalar(0));
        sum += out * out;
    }
    return sum;
}

// Squared distance between a segment and a box, exactly: along the segment it is a quadratic
// between the points where the segment crosses the box's slab planes.
btScalar segmentBox2(const PlacedShape& box, btVector3 p, btVector3 q) {
    const btMatrix3x3 toLocal = box.axes.transpose();
    const btVector3 lp = toLocal * (p - box.centre), d = toLocal * (q - p);
    const btVector3& h = box.half;
    std::array<btScalar, 8> cuts{0, 1}; // every cut lies between these two
    size_t n = 2;
    for (int i = 0; i < 3; ++i)
        if (d[i] != 0)
            for (btScalar plane : {h[i], -h[i]}) {
                const btScalar t = (plane - lp[i]) / d[i];
                if (!(t > 0 && t < 1) || n == cuts.size())
                    continue;
                size_t k = n++; // kept sorted: at most six cuts
                for (; cuts[k - 1] > t; --k)
                    cuts[k] = cuts[k - 1];
                cuts[k] = t;
            }
    btScalar best = pointBox2(lp, d, 0, h);
    for (size_t k = 0; k + 1 < n; ++k) {
        const btScalar t0 = cuts[k], t1 = cuts[k + 1], mid = (t0 + t1) / 2;
        // On this piece each axis is inside its slab or beyond one face: f = A t^2 + B t + C.
        btScalar A = 0, B = 0;
        for (int i = 0; i < 3; ++i) {
            const btScalar x = lp[i] + d[i] * mid;
            if (std::abs(x) > h[i]) {
                const btScalar off = lp[i] - std::copysign(h[i], x);
                A += d[i] * d[i];
                B += 2 * d[i] * off;
            }
        }
        const btScalar t = A > 0 ? std::clamp(-B / (2 * A), t0, t1) : mid;
        best = std::min({best, pointBox2(lp, d, t, h), pointBox2(lp, d, t1, h)});
    }
    return best;
}

// Two cheap certificates of overlap, each with a margin of a thousandth of the boxes' sizes,
// so that every separating-axis test below would fail by far more than its rounding and the
// answer is theirs, sooner: b's centre (t, in a's frame) well inside a, or the ball inscribed
// in b reaching into a.
bool centreWellInside(const btVector3& t, const btVector3& ha) {
    constexpr btScalar kClear = 1 - 1e-3f;
    return std::abs(t[0]) < ha[0] * kClear && std::abs(t[1]) < ha[1] * kClear &&
           std::abs(t[2]) < ha[2] * kClear;
}

bool inscribedBallReaches(const btVector3& t, const btVector3& ha, const btVector3& hb) {
    const btScalar reach = std::min({hb[0], hb[1], hb[2]}) - 1e-3f * (ha.length() + hb.length());
    if (!(reach > 0))
        return false;
    btScalar outside2 = 0;
    for (int i = 0; i < 3; ++i) {
        const btScalar out = std::max(std::abs(t[i]) - ha[i], btScalar(0));
        outside2 += out * out;
    }
    return outside2 < reach * reach;
}

// Separating axes of two boxes, in a's frame: a gap (or a touch) along any of the 15 means no
// overlap. Edge pairs that are (nearly) parallel give no axis; the face axes cover them.
bool boxesOverlap(const PlacedShape& a, const PlacedShape& b) {
    const btVector3 t = (b.centre - a.centre) * a.axes; // b's centre in a's frame
    const btVector3 &ha = a.half, &hb = b.half;
    if (centreWellInside(t, ha) || inscribedBallReaches(t, ha, hb))
        return true;
    const btMatrix3x3 r = a.axes.transposeTimes(b.axes); // b's axes in a's frame, by column
    btScalar absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            absR[i][j] = std::abs(r[i][j]);
    for (int i = 0; i < 3; ++i) {
        if (std::abs(t[i]) >= ha[i] + hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2])
            return false;
        const btScalar along = t[0] * r[0][i] + t[1] * r[1][i] + t[2] * r[2][i];
        if (std::abs(along) >= hb[i] + ha[0] * absR[0][i] + ha[1] * absR[1][i] + ha[2] * absR[2][i])
            return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The axis is a's edge i crossed with b's edge j; its length comes from the two
            // entries the tests use, so edges parallel up to rounding (b turned exactly as a)
            // give no axis rather than a zero gap against a zero reach.
            if (r[i1][j] * r[i1][j] + r[i2][j] * r[i2][j] < 1e-6f)
                continue;
            const btScalar gap = std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            const btScalar reach = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j] +
                                   hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            if (gap >= reach)
                return false;
        }
    }
    return true;
}

} // namespace

bool shapesOverlap(const PlacedShape& a, const PlacedShape& b) {
    if (a.box && b.box)
        return boxesOverlap(a, b);
    if (a.box || b.box) {
        const PlacedShape& box = a.box ? a : b;
        const PlacedShape& round = a.box ? b : a;
        return segmentBox2(box, round.p, round.q) < round.radius * round.radius;
    }
    const btScalar reach = a.radius + b.radius;
    return segmentSegment2(a.p, a.q, b.p, b.q) < reach * reach;
}

std::optional<bool> shapesOverlap(const btCollisionShape& a, const btTransform& ta,
                                  const btCollisionShape& b, const btTransform& tb) {
    const std::optional<PlacedShape> sa = placeShape(a, ta), sb = placeShape(b, tb);
    if (!sa || !sb)
        return std::nullopt;
    return shapesOverlap(*sa, *sb);
}

} // namespace nl::detail
