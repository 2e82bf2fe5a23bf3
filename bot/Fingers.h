#pragma once
// The bot's two hands on the touch screen: one finger on the movement stick, one dragging the
// look area, and taps on buttons. Everything it does reaches the game as pointer events.
#include "platform/core/MathTypes.h"

#include <optional>

namespace nl {

class Input;
class UiRect;

class Fingers {
  public:
    explicit Fingers(Input& input) : input_(input) {}

    /// Holds the stick pushed by `direction` (x right, y forward; length 0..1); a zero
    /// direction lifts the finger.
    void stick(const UiRect& stick, Vec2 direction);
    /// Drags the look area by `pixels` this frame (x turns right, y looks up); zero lifts.
    void look(const UiRect& area, Vec2 pixels);
    /// Taps the middle of `button`: down now, up at the next call of any finger.
    void tap(const UiRect& button);
    /// Lifts every finger.
    void release();
    /// The look drag, in pixels, that turns the view by `degrees` at `lookSpeed` degrees per
    /// pixel; never more than a thumb moves in one frame, so turns take a few frames as a person's do.
    static float dragFor(float degrees, float lookSpeed);

  private:
    struct Finger {
        std::optional<Vec2> at; // where it touches, while down
        int id = -1;
    };
    void press(Finger& f, Vec2 at);
    void move(Finger& f, Vec2 at);
    void lift(Finger& f);
    void liftStick() { lift(stick_); }
    void liftTap() { lift(tap_); }

    Input& input_;
    Finger stick_, look_, tap_;
};

} // namespace nl
