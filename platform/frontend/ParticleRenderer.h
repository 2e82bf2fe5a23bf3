#pragma once
// Draws the live particles of a RenderWorld as soft round quads facing the camera, blended
// over the scene and depth-tested against it. Needs a current GL context. Internal.
#include "platform/core/MathTypes.h"
#include "platform/frontend/GlProgram.h"

#include <vector>

namespace nl {

class Camera;
class Log;
class RenderWorld;

class ParticleRenderer {
  public:
    /// Builds the shader (errors go to `log`) and the vertex buffer.
    explicit ParticleRenderer(Log& log);
    ParticleRenderer(const ParticleRenderer&) = delete;
    ParticleRenderer& operator=(const ParticleRenderer&) = delete;
    ~ParticleRenderer();

    /// Draws every particle of `world` seen through `camera` with `viewProjection`.
    void draw(const RenderWorld& world, const Camera& camera, const Mat4& viewProjection);
    /// Particles drawn in the last frame.
    size_t drawn() const { return drawn_; }

  private:
    static constexpr int kFloats = 9; // x y z, corner u v, r g b a
    GlProgram program_;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    std::vector<float> vertices_;
    size_t drawn_ = 0;
};

} // namespace nl
