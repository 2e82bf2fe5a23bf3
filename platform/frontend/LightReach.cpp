/*
 * Picks the lights worth sending for a box. Each is tested by the distance to the box's nearest
 * point and, for a spot, against its cone; only when more pass than allowed are they ranked by
 * their strength there. The result is a list of indices in ascending order.
 */
#include "platform/frontend/LightReach.h"

#include <algorithm>
#include <cmath>

namespace nl {

bool reaches(const LightSlot& l, const Bounds& box) {
    if (l.kind == LightSlot::Directional)
        return true;
    const Vec3 p = l.position;
    if (glm::length(glm::clamp(p, box.min, box.max) - p) > l.range)
        return false;
    if (l.kind == LightSlot::Point)
        return true;
    // A spot: the box's bounding sphere against the cone (D sin(angle off the rim) is never
    // more than the distance to it).
    const Vec3 axis = glm::normalize(l.axis);
    const Vec3 v = box.center() - p;
    const float along = glm::dot(v, axis);
    const float across = glm::length(v - axis * along);
    const float sinHalf = std::sqrt(std::max(0.f, 1 - l.cosHalf * l.cosHalf));
    // With a half angle of 60 degrees, a box centre 4 to the side and 0 along the axis gives 4 *
    // 0.5 - 0 = 2, so the box passes if its half diagonal is at least 2.
    return across * l.cosHalf - along * sinHalf <= glm::length(box.size()) * 0.5f;
}

// The shader's falloff, at the distance to the box's nearest point.
float strengthAt(const LightSlot& l, const Bounds& box) {
    if (!reaches(l, box))
        return 0;
    const float brightness = glm::dot(l.color, Vec3(0.3f, 0.59f, 0.11f));
    if (l.kind == LightSlot::Directional)
        return brightness;
    const float d = glm::length(glm::clamp(l.position, box.min, box.max) - l.position);
    // With range 10 and d = 5, x is 0.75 and the falloff 0.5625 / 8.5, about 0.066.
    const float x = std::clamp(1 - d * d / (l.range * l.range), 0.f, 1.f);
    return brightness * x * x / (1 + 0.3f * d * d);
}

void lightsFor(const std::vector<LightSlot>& lights, const Bounds& box, size_t most,
               std::vector<size_t>& out) {
    out.clear();
    for (size_t k = 0; k < lights.size(); ++k)
        if (reaches(lights[k], box))
            out.push_back(k);
    if (out.size() <= most)
        return;
    // Indexed by light, not by place in `out`, because the sort's comparison receives light
    // indices.
    std::vector<float> strength(lights.size(), 0.f);
    for (size_t k : out)
        strength[k] = strengthAt(lights[k], box);
    std::stable_sort(out.begin(), out.end(),
                     [&](size_t a, size_t b) { return strength[a] > strength[b]; });
    out.resize(most);
    std::sort(out.begin(), out.end());
}

} // namespace nl
