#include "platform/render/Frustum.h"

#include "platform/render/Camera.h"

namespace nl {

Frustum Frustum::fromViewProjection(const Mat4& m) {
    // Rows of the matrix (glm stores columns). A clip-space point is inside when
    // -w <= x, y, z <= w; each inequality is one plane row3 +- rowN.
    auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    Frustum f;
    for (int axis = 0; axis < 3; ++axis) {
        f.planes_[axis * 2] = row(3) + row(axis);
        f.planes_[axis * 2 + 1] = row(3) - row(axis);
    }
    for (Vec4& p : f.planes_)
        p /= glm::length(Vec3(p));
    return f;
}

bool Frustum::intersects(const Bounds& box) const {
    for (const Vec4& p : planes_) {
        // The corner furthest along the inward normal: if even it is outside, all are.
        const Vec3 corner{p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y,
                          p.z >= 0 ? box.max.z : box.min.z};
        if (glm::dot(Vec3(p), corner) + p.w < 0)
            return false;
    }
    return true;
}

bool isVisible(const Bounds& worldBox, const Camera& camera, float aspect) {
    return Frustum::fromViewProjection(camera.viewProjection(aspect)).intersects(worldBox);
}

} // namespace nl
