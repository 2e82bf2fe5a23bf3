#pragma once
// The SDL window with its OpenGL 3.3 core context (in the page, WebGL2: OpenGL ES 3.0).
// Internal to the front end.
#include <string>

struct SDL_Window;

namespace nl {

class Window {
  public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Opens a `width` x `height` window (pixels, >= 1) titled `title`, full screen on the
    /// desktop's mode when asked, with one sample a pixel (multisampling is the renderer's own,
    /// off screen). False, with the reason in `error`, when there is no display or no GL 3.3
    /// core context.
    bool open(const std::string& title, int width, int height, bool fullscreen,
              std::string& error);
    /// True once open.
    bool isOpen() const { return window_ != nullptr; }
    /// The SDL window (null before open).
    SDL_Window* handle() const { return window_; }
    /// The GL context (null before open).
    void* context() const { return context_; }
    /// The drawable size in pixels (differs from the window size on high-density screens).
    void drawableSize(int& width, int& height) const;
    /// The window size in screen coordinates (what mouse and touch events use).
    void windowSize(int& width, int& height) const;
    /// Sets the swap interval: 0 no vertical sync, 1 or more: one swap per refresh.
    void setVSync(int count);
    /// Shows the frame just drawn.
    void swap();
    /// Captures the mouse for looking (hidden cursor, relative motion) or frees it.
    void setMouseCaptured(bool captured);

  private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int vsync_ = -1;
};

} // namespace nl
