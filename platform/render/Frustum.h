#pragma once
// A camera's view volume as six planes, and the box-in-view test built on it.
#include "platform/core/MathTypes.h"
#include "platform/render/Bounds.h"

#include <array>

namespace nl {

class Camera;

class Frustum {
  public:
    /// The planes of the clip volume of `viewProjection` (OpenGL clip depth -1..1), each as
    /// (normal, distance) with the normal pointing inwards.
    static Frustum fromViewProjection(const Mat4& viewProjection);
    /// True unless the box lies entirely outside one plane. Conservative: a box near a corner
    /// of the volume may be reported visible while just outside.
    bool intersects(const Bounds& box) const;
    /// The planes: left, right, bottom, top, near, far.
    const std::array<Vec4, 6>& planes() const { return planes_; }

  private:
    std::array<Vec4, 6> planes_{};
};

/// True when `worldBox` is at least partly inside the view of `camera` for `aspect` = width /
/// height. Only the view volume counts: nothing in between is tested (no occlusion).
bool isVisible(const Bounds& worldBox, const Camera& camera, float aspect);

} // namespace nl
