#pragma once
// Smooths the edges of the finished scene with one pass over the picture, for the quality levels
// that ask for it instead of multisampling: the scene is drawn into an off-screen picture of one
// sample a pixel, then copied into the window's framebuffer, each pixel on a contrasting edge
// blended with its neighbours along the edge. A software renderer shades every sample of a
// multisampled target; this pass costs about one cheap shading of the screen. The user interface
// is drawn after it, sharp. Needs a current GL context. Internal to the front end.
#include "platform/frontend/GlProgram.h"

namespace nl {

class Log;

class EdgeSmoothing {
  public:
    explicit EdgeSmoothing(Log& log);
    EdgeSmoothing(const EdgeSmoothing&) = delete;
    EdgeSmoothing& operator=(const EdgeSmoothing&) = delete;
    ~EdgeSmoothing();

    /// With `on`, binds the off-screen picture for a frame of `width` x `height` pixels (built
    /// or rebuilt when the size changed) and returns true; false when the driver refuses it.
    /// Without `on`, lets the picture go and returns false. Only a true return changes the
    /// framebuffer bound.
    bool begin(bool on, int width, int height);
    /// Draws the picture, its edges smoothed, into the window's framebuffer and binds it.
    void finish();

  private:
    void build(int width, int height);
    void release();

    Log& log_;
    GlProgram program_;
    bool ok_ = false;
    unsigned vao_ = 0;
    unsigned framebuffer_ = 0;
    unsigned colour_ = 0; // a texture the pass reads
    unsigned depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace nl
