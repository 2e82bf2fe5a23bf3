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

  private:
    // The look area reads the touch list by the finger's id, so the look finger is the first one.
    static constexpr int kLookFinger = 0, kStickFinger = 1, kTapFinger = 2;
    void liftStick();
    void liftTap();

    Input& input_;
    std::optional<Vec2> stickAt_, lookAt_, tapAt_;
};

} // namespace nl
