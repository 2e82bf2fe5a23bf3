#pragma once
// The state of the input devices, shared by every scene of an engine: the touch list, the
// mouse, the keyboard and the queue of pointer changes. The front end (or a test) feeds it
// through the plain setters; the scene's InputSystem publishes a new frame of it at the start of
// every frame, and the user interface consumes that frame's pointer changes first.
//
// Pointer ids: fingers use small numbers from 0 up, and the touch list is ordered by pointer id.
// The front end gives each new finger the lowest free id, so while fingers 0..n-1 are all down
// the index into the touch list equals the pointer id. Negative ids are the mouse buttons.
#include "platform/input/InputTypes.h"

#include <array>
#include <map>
#include <vector>

namespace nl {

class Input {
  public:
    /// Pointer id of the left mouse button.
    static constexpr int kMouseLeft = -1;
    /// Pointer id of the right mouse button.
    static constexpr int kMouseRight = -2;
    /// Pointer id of the middle mouse button.
    static constexpr int kMouseMiddle = -3;

    // Feeding (front end, tests). Positions are screen pixels, origin bottom-left.
    /// A finger (id >= 0) or a mouse button (id -1..-3) went down at `position`.
    void pointerDown(int pointerId, Vec2 position);
    /// A held pointer moved; ignored for pointers that are not down.
    void pointerMove(int pointerId, Vec2 position);
    /// A held pointer was lifted at `position`; ignored for pointers that are not down.
    void pointerUp(int pointerId, Vec2 position);
    /// The mouse moved (no button involved).
    void setMousePosition(Vec2 position) { mouse_ = position; }
    /// A key went down (`down` true) or up.
    void setKey(Key key, bool down);
    /// The size of the screen in pixels; each side at least 1.
    void setScreenSize(Vec2 pixels);

    // Reading (gameplay, user interface).
    /// Number of touches in this frame's touch list.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    /// The touch at `index` (0..touchCount()-1), ordered by pointer id.
    const Touch& touch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    /// This frame's touch list.
    const std::vector<Touch>& touches() const { return touches_; }
    /// The touch of finger `pointerId` in this frame's list, or null (a lookup by id, which stays
    /// right when an earlier finger has lifted and indices have shifted).
    const Touch* findTouch(int pointerId) const;
    /// The mouse position in pixels (also moved by mouse-button pointer changes).
    Vec2 mousePosition() const { return mouse_; }
    /// True while mouse button 0 (left), 1 (right) or 2 (middle) is down; false for others.
    bool mouseButton(int button) const;
    /// True while `key` is down.
    bool key(Key key) const;
    /// The screen size in pixels (default 1280 x 720).
    Vec2 screenSize() const { return screen_; }

    // Frames.
    /// Publishes a new frame: the touch list with phases, and the pointer changes queued since
    /// the previous frame (see frameEvents). Called by InputSystem at the start of each frame.
    void beginFrame();
    /// The pointer changes of this frame, in the order they happened.
    const std::vector<PointerInput>& frameEvents() const { return frameEvents_; }
    /// The pointer changes queued for the next frame, in order (what a recording captures).
    const std::vector<PointerInput>& pendingEvents() const { return queue_; }

  private:
    struct RawTouch {
        Vec2 position{0};
        bool began = false;    // went down since the last frame
        bool moved = false;    // moved since the last frame
        bool released = false; // lifted; leaves after its Ended frame
    };
    static int mouseButtonIndex(int pointerId) { return -pointerId - 1; }
    bool isDown(int pointerId) const;
    Touch publish(int id, RawTouch& raw) const;

    std::map<int, RawTouch> raw_;
    std::vector<Touch> touches_;
    std::vector<PointerInput> queue_;
    std::vector<PointerInput> frameEvents_;
    std::array<bool, 3> mouseButtons_{};
    std::array<bool, static_cast<size_t>(Key::Count)> keys_{};
    Vec2 mouse_{0};
    Vec2 screen_{1280, 720};
};

} // namespace nl
