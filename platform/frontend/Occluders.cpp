/*
 * Tells whether one large box covers another completely as seen from the eye. A frame calls
 * begin(), then offer() for each candidate, and hides() once all are in. Two occluders that cover
 * a box only between them do not hide it.
 */
#include "platform/frontend/Occluders.h"

#include <algorithm>

namespace nl {

namespace {
// The face is shrunk by this much, metres, so a corner ray grazing its rim does not count.
constexpr float kRim = 0.001f;
} // namespace

void Occluders::begin(Vec3 eye, float nearReach) {
    eye_ = eye;
    nearReach_ = nearReach;
    boxes_.clear();
}

void Occluders::offer(const Bounds& box) {
    const Vec3 s = box.size();
    // The shorter side of each of the three faces; one big face is enough. A wall of 4 x 3 x 0.2
    // is kept for its 4 x 3 face.
    const float sides[] = {std::min(s.y, s.z), std::min(s.x, s.z), std::min(s.x, s.y)};
    if (std::max({sides[0], sides[1], sides[2]}) >= kMinSide)
        boxes_.push_back(box);
}

bool Occluders::hides(const Bounds& box) const {
    return std::any_of(boxes_.begin(), boxes_.end(),
                       [&](const Bounds& o) { return hidesBy(o, box); });
}

bool Occluders::hidesBy(const Bounds& o, const Bounds& box) const {
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3, c = (a + 2) % 3;
        if (std::min(o.max[b] - o.min[b], o.max[c] - o.min[c]) < kMinSide)
            continue;
        float face; // the near face's plane along axis a
        // The eye is before the near face and the box wholly past the far one, so ray[a] below
        // cannot be zero.
        if (eye_[a] < o.min[a] - nearReach_ && box.min[a] > o.max[a])
            face = o.min[a];
        else if (eye_[a] > o.max[a] + nearReach_ && box.max[a] < o.min[a])
            face = o.max[a];
        else
            continue;
        bool inside = true;
        for (int k = 0; k < 8 && inside; ++k) {
            const Vec3 corner((k & 1) ? box.max.x : box.min.x, (k & 2) ? box.max.y : box.min.y,
                              (k & 4) ? box.max.z : box.min.z);
            const Vec3 ray = corner - eye_;
            // With the eye at 0, the face at 2 and the corner at 8 along the axis, the ray is cut
            // at a quarter of its length.
            const Vec3 at = eye_ + ray * ((face - eye_[a]) / ray[a]);
            inside = at[b] > o.min[b] + kRim && at[b] < o.max[b] - kRim &&
                     at[c] > o.min[c] + kRim && at[c] < o.max[c] - kRim;
        }
        if (inside)
            return true;
    }
    return false;
}

} // namespace nl
