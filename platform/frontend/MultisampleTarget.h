#pragma once
// The off-screen framebuffer the scene is drawn into at the quality levels with multisampling:
// colour and depth with several samples a pixel, resolved into the window's framebuffer before
// the user interface is drawn on top. The window itself has one sample a pixel: software GL
// pays for a multisampled window buffer on every swap, and the UI's shapes smooth their own
// edges. The sample count follows the quality level from frame to frame. Needs a current GL
// context. Internal to the front end.

namespace nl {

class Log;

class MultisampleTarget {
  public:
    explicit MultisampleTarget(Log& log) : log_(log) {}
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;
    ~MultisampleTarget();

    /// Binds the target for a frame of `width` x `height` pixels with `samples` a pixel (built
    /// or rebuilt when either changed) and returns true; with `samples` <= 0, or when the driver
    /// refuses the target, binds the window's framebuffer and returns false.
    bool begin(int samples, int width, int height);
    /// Resolves what was drawn since begin() into the window's framebuffer and binds it.
    void resolve();
    /// Samples a pixel of the target in use, as the driver granted them (0 when none).
    int samples() const { return samples_; }

  private:
    void build(int samples, int width, int height);
    void release();

    Log& log_;
    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    unsigned depth_ = 0;
    int requested_ = 0; // the sample count asked for when the target was built
    int samples_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace nl
