#pragma once
// Coloured world-space lines drawn over the scene for the debug overlay (paths, rays). Needs
// a current GL context. Internal to the front end.
#include "platform/core/MathTypes.h"
#include "platform/frontend/GlProgram.h"

#include <vector>

namespace nl {

class Log;

class DebugLines {
  public:
    /// Builds the line shader (errors go to `log`) and its buffer.
    explicit DebugLines(Log& log);
    DebugLines(const DebugLines&) = delete;
    DebugLines& operator=(const DebugLines&) = delete;
    ~DebugLines();

    /// Adds a line from `a` to `b` (metres, world space).
    void line(Vec3 a, Vec3 b, Color color);
    /// Draws and empties the list through `viewProjection`, hidden where the scene is nearer.
    void flush(const Mat4& viewProjection);

  private:
    GlProgram program_;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    std::vector<float> vertices_; // x y z r g b a
};

} // namespace nl
