#pragma once
// The vocabulary of the input devices: keys, touches and raw pointer changes. Screen positions
// are in pixels with the origin at the bottom-left corner, x to the right and y upwards.
#include "platform/core/MathTypes.h"

namespace nl {

/// Keyboard keys the game can ask about; the front end maps its own key codes onto these.
enum class Key {
    LeftShift,
    RightShift,
    LeftControl,
    Space,
    Escape,
    Return,
    Tab,
    Up,
    Down,
    Left,
    Right,
    W,
    A,
    S,
    D,
    Count ///< Number of keys; not a key.
};

/// Where a touch is in its life during the current frame.
enum class TouchPhase {
    Began,      ///< Went down since the previous frame.
    Moved,      ///< Held and moved since the previous frame.
    Stationary, ///< Held without moving.
    Ended,      ///< Lifted since the previous frame; gone from the list next frame.
};

/// One finger of the current touch list.
struct Touch {
    /// Pointer id of the finger (0 and up; see Input::pointerDown).
    int fingerId = 0;
    /// Screen position in pixels.
    Vec2 position{0};
    /// Movement since the previous frame in pixels (zero in the frame it began).
    Vec2 deltaPosition{0};
    /// Where the touch is in its life this frame.
    TouchPhase phase = TouchPhase::Began;
};

/// What a raw pointer change was.
enum class PointerAction { Down, Move, Up };

/// One raw pointer change, queued until the start of the next frame.
struct PointerInput {
    /// Down, move or up.
    PointerAction action = PointerAction::Down;
    /// Pointer id: 0 and up for fingers, negative for mouse buttons (-1 left, -2 right, -3 middle).
    int pointerId = 0;
    /// Screen position in pixels.
    Vec2 position{0};
};

} // namespace nl
