#pragma once
// Turns SDL's events into the engine's input: fingers into pointers (through finger slots),
// keys into Input keys and on-screen button taps, the mouse into clicks and mouse look, and
// gamepads into the same stick, look and buttons. Window events track focus and closing.
// Internal to the front end.
#include "platform/core/MathTypes.h"
#include "platform/frontend/DesktopControls.h"
#include "platform/input/FingerSlots.h"

#include <array>
#include <map>

#include <SDL_stdinc.h>

union SDL_Event;
struct _SDL_GameController;

namespace nl {

class Input;
class Scene;
class Window;

class EventPump {
  public:
    /// Pixels of pointer movement per count of captured mouse motion.
    static constexpr float kMouseLookScale = 0.5f;
    /// Pixels per second of look pointer movement at full gamepad right-stick deflection.
    static constexpr float kGamepadLookRate = 700;
    /// Gamepad stick deflection below which the stick reads as centred (sticks never rest at 0).
    static constexpr float kGamepadDeadZone = 0.15f;

    /// Reads positions against `window`'s size, which must outlive the pump.
    explicit EventPump(Window& window);
    ~EventPump();

    /// Handles one event for `scene` and its `input`.
    void handle(const SDL_Event& event, Scene& scene, Input& input);
    /// Handles only what concerns the window (closing, focus, F1) and keeps the event from the
    /// game: a replay feeds the game's input itself.
    void handleWindowOnly(const SDL_Event& event);
    /// Applies the held movement keys and gamepad sticks for a frame of `seconds`, then moves
    /// the synthetic pointers; call after the frame's events.
    void update(Scene& scene, Input& input, float seconds);
    /// Lifts every synthetic pointer and real finger (focus loss, scene change).
    void releaseAll(Input& input);

    /// True once the window was closed.
    bool quit() const { return quit_; }
    /// False while the window has lost the focus.
    bool focused() const { return focused_; }
    /// True once per press of F1 (the debug overlay's switch); reading clears it.
    bool takeOverlayToggle();
    /// True while the mouse should be captured for looking.
    bool wantsCapture() const { return controls_.wantsCapture(); }

  private:
    void key(const SDL_Event& event, Scene& scene, Input& input);
    bool menuKey(const SDL_Event& event, Scene& scene);
    bool menuButton(Uint8 button, Scene& scene);
    void finger(const SDL_Event& event, Input& input);
    void mouse(const SDL_Event& event, Scene& scene, Input& input);
    void gamepad(const SDL_Event& event, Scene& scene, Input& input);
    void window(const SDL_Event& event);
    Vec2 toPixels(int x, int y) const;

    Window& window_;
    FingerSlots slots_;
    DesktopControls controls_;
    std::map<int64_t, Vec2> fingers_; // device finger id -> last position, pixels
    std::map<int, _SDL_GameController*> pads_;
    std::array<bool, 4> moveKeys_{}; // up, down, left, right
    Vec2 leftStick_{0};
    Vec2 rightStick_{0};
    bool quit_ = false;
    bool focused_ = true;
    bool overlayToggle_ = false;
};

} // namespace nl
