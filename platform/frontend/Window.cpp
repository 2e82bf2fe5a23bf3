#include "platform/frontend/Window.h"

#include <SDL.h>

namespace nl {
namespace {

#ifdef __EMSCRIPTEN__
// The page draws through WebGL2, an OpenGL ES 3.0 context.
constexpr const char* kContextName = "OpenGL ES 3.0 (WebGL2)";
void requestVersion() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
}
#else
constexpr const char* kContextName = "OpenGL 3.3 core";
void requestVersion() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
}
#endif

void requestContext() {
    requestVersion();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

} // namespace

Window::~Window() {
    // The context goes before the window it was made for. Both are null if open() never succeeded.
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    // The video subsystem stays up until the process ends: shutting it down unloads the GL
    // driver, and a driver unloaded that early hides where its allocations came from.
}

bool Window::open(const std::string& title, int width, int height, bool fullscreen,
                  std::string& error) {
    // Touches arrive as finger events only; the desktop mouse is handled on its own.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    requestContext();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width, height, flags);
    if (window_)
        context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no ") + kContextName + " context: " + SDL_GetError();
        if (window_)
            SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    return true;
}

void Window::drawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // Never below 1, so callers can divide by either side.
    width = width < 1 ? 1 : width;
    height = height < 1 ? 1 : height;
}

void Window::windowSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
    width = width < 1 ? 1 : width;
    height = height < 1 ? 1 : height;
}

void Window::setVSync(int count) {
#ifdef __EMSCRIPTEN__
    // The page draws on the browser's frame callback, once per display refresh: without it the
    // loop would run on timers, drawing frames the display never shows.
    count = 1;
#endif
    const int wanted = count > 0 ? 1 : 0;
    if (wanted != vsync_) {
        SDL_GL_SetSwapInterval(wanted);
        vsync_ = wanted;
    }
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

void Window::setMouseCaptured(bool captured) {
    // Compares with SDL's own state, so repeating a request changes nothing.
    if ((SDL_GetRelativeMouseMode() == SDL_TRUE) != captured)
        SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

} // namespace nl
