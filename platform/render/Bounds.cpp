#include "platform/render/Bounds.h"

namespace nl {

Bounds Bounds::fromCenterSize(Vec3 center, Vec3 size) {
    const Vec3 half = glm::abs(size) * 0.5f;
    return {center - half, center + half};
}

Bounds Bounds::transformed(const Bounds& local, const Mat4& localToWorld) {
    // The centre moves with the matrix; the half extents grow by the absolute rotation-scale
    // part, which encloses every rotated corner without visiting all eight.
    const Vec3 center = Vec3(localToWorld * Vec4(local.center(), 1));
    const Vec3 half = local.size() * 0.5f;
    Vec3 extent{0};
    for (int column = 0; column < 3; ++column)
        extent += glm::abs(Vec3(localToWorld[column])) * half[column];
    return {center - extent, center + extent};
}

} // namespace nl
