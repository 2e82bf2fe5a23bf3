#pragma once
// One light's shadow map: the depth of every shadow-casting opaque shape seen from a spot or
// directional light, and the matrix that takes world points into it. Drawn at the quality levels
// whose preset asks for shadows. Needs a current GL context. Internal to the front end.
#include "platform/core/MathTypes.h"
#include "platform/frontend/GlProgram.h"

#include <vector>

namespace nl {

class Log;
class MeshRenderer;
class ShapeMeshes;

class ShadowMap {
  public:
    /// Side of the square depth texture in texels.
    static constexpr int kSize = 1024;

    /// Builds the depth shader, texture and framebuffer; ok() says whether they are usable.
    explicit ShadowMap(Log& log);
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();
    /// True when the shader compiled and the framebuffer is complete.
    bool ok() const { return ok_; }

    /// Draws the depth of `casters` through `lightViewProjection` (GL clip space). Leaves the
    /// framebuffer and viewport changed: the caller restores its own.
    void render(const Mat4& lightViewProjection, const std::vector<const MeshRenderer*>& casters,
                const ShapeMeshes& meshes);
    /// World space to shadow texture space (x, y, depth in 0..1), valid after render().
    const Mat4& matrix() const { return matrix_; }
    /// The depth texture, set up for comparison sampling.
    unsigned texture() const { return texture_; }

    /// The view-projection of a directional light shining along `direction`, covering a box of
    /// `extent` metres round `centre`.
    static Mat4 directional(Vec3 direction, Vec3 centre, float extent);
    /// The view-projection of a spot light at `position` shining along `direction` with a full
    /// cone of `angleDegrees` (1..179) reaching `range` metres.
    static Mat4 spot(Vec3 position, Vec3 direction, float angleDegrees, float range);

  private:
    GlProgram depth_;
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
    bool ok_ = false;
    Mat4 matrix_{1};
};

} // namespace nl
