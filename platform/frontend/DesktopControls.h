#pragma once
// Drives the on-screen controls from a keyboard, a mouse and a gamepad, as a phone player's
// fingers would: the movement keys hold a synthetic finger on the stick, the captured mouse
// holds a pointer on the look area and moves it, and each action key taps the on-screen
// button currently offered for it. The game sees only the pointer events a phone would send.
// No SDL types: the event pump translates its events into these calls. Internal.
#include "platform/core/MathTypes.h"
#include "platform/input/FingerSlots.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nl {

class Input;
class Scene;
class SceneObject;
class UiButton;

/// The buttons a key can press.
enum class Action { Use, Drop, Hide, Posture, Shoot, Pause };

class DesktopControls {
  public:
    /// The control roles (UiRect::role) each action presses, first found first.
    static const std::vector<std::string>& roles(Action action);

    /// `slots` turns finger ids into pointer ids; the real touches share it.
    explicit DesktopControls(FingerSlots& slots) : slots_(slots) {}

    /// The movement wanted now, each axis -1..1 (keys and the gamepad's left stick).
    void setMove(Vec2 direction) { move_ = direction; }
    /// Look movement in screen pixels (x right, y up) since the last call.
    void look(Vec2 pixels) { lookDelta_ += pixels; }
    /// Taps the first usable button offered for `action`; false when none is on screen.
    bool press(Scene& scene, Input& input, Action action);
    /// The left mouse button went down at `position` (pixels, bottom-left origin). On the
    /// look area it starts mouse look (see wantsCapture); elsewhere it is a plain pointer.
    void mouseDown(Scene& scene, Input& input, Vec2 position);
    /// The left mouse button went up.
    void mouseUp(Input& input, Vec2 position);
    /// Ends mouse look and lifts every synthetic pointer (focus loss, pause key).
    void releaseAll(Input& input);
    /// Ends mouse look only.
    void stopLook(Input& input);
    /// True while the mouse should be captured for looking.
    bool wantsCapture() const { return mouseLook_; }
    /// Applies this frame's movement and look to the synthetic pointers; call before the frame.
    void update(Scene& scene, Input& input);

    /// True when no movement stick can be touched now (a menu, or a screen covering the stick):
    /// the arrow keys, Tab, Enter and the gamepad's pad then move between the controls.
    static bool menuMode(Scene& scene);
    /// The first live button for `action` in `scene`, or null.
    static UiButton* findButton(Scene& scene, Action action);
    /// The first active object on a canvas whose own rectangle declares `role`, or null.
    static SceneObject* findControl(Scene& scene, const std::string& role);

  private:
    void updateStick(Scene& scene, Input& input);
    void updateLook(Scene& scene, Input& input);

    FingerSlots& slots_;
    Vec2 move_{0};
    Vec2 lookDelta_{0};
    int stickPointer_ = -1;
    Vec2 stickCentre_{0};
    float stickReach_ = 0.5f; // fraction of the stick's size from its centre at full push
    Vec2 lastStickSize_{0};
    bool lookHeld_ = false;
    bool mouseLook_ = false;
    bool mouseHeld_ = false;
    Vec2 lookPosition_{0};
};

} // namespace nl
