#pragma once
// The front end of the game: a window with an OpenGL 3.3 core context (WebGL2 in the page)
// drawing the current scene and its user interface, touch and desktop input fed into the
// engine's Input, the F1 debug overlay, and the game loop. It needs a display; without one open() fails with
// a message. The engine's services must be installed (installServices) before open().
#include <memory>
#include <string>

namespace nl {

class Engine;
class GraphicsQuality;
class ReplaySession;
struct Image;
struct RenderStats;

/// How the window opens.
struct FrontendOptions {
    /// Window size in screen coordinates, each >= 1.
    int width = 1280;
    int height = 720;
    /// Full screen at the desktop's resolution.
    bool fullscreen = false;
    /// Losing the input focus pauses the game, as a phone pauses an app in the background.
    /// Tests sharing one virtual display turn this off: their windows take the focus in turn.
    bool pauseWhenUnfocused = true;
};

class Frontend {
  public:
    /// `quality` is the engine's shared display state (Services::quality); both must outlive
    /// this front end.
    Frontend(Engine& engine, GraphicsQuality& quality);
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;
    ~Frontend();

    /// Opens the window, the GL context and the renderers; false with `error` set when there
    /// is no display, no GL 3.3 core context or a shader fails.
    bool open(const FrontendOptions& options, std::string& error);
    /// One frame: window and input events, one game frame of `seconds` (negative: the real
    /// time since the previous frame), drawing and the buffer swap. With `capture`, the frame's
    /// pixels are copied there before the swap. False once the window was closed or the game
    /// asked to quit.
    bool frame(float seconds = -1, Image* capture = nullptr);
    /// Runs frames until the game quits, or `frames` of them (< 0: no limit) at a fixed 1/60 s
    /// step; then writes the last frame to `screenshotFile` when it is not empty. Returns the
    /// process exit status (0, or 1 when the screenshot could not be written). In the page the
    /// browser runs the frames, without end, and this never returns: the front end, the engine
    /// and what they use must then live on the heap.
    int run(int frames, const std::string& screenshotFile);
    /// Records, replays and traces the frames through `session` (null: none); it must outlive
    /// the front end. While it replays, the devices' input never reaches the game; F2 toggles
    /// its recording to the user's data folder.
    void setSession(ReplaySession* session);
    /// The drawable size in pixels.
    void drawableSize(int& width, int& height) const;
    /// False while the window has lost the input focus (the game is paused then, if asked).
    bool focused() const;
    /// Shapes drawn in the last frame (after culling).
    int drawnShapes() const;
    /// The scene's draw calls and, while counting, its lit samples in the last frame (see
    /// SceneRenderer); valid after open().
    const RenderStats& renderStats() const;
    /// Counts the lit samples from the next frame on (slow: for measuring only).
    void setCounting(bool on);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace nl
