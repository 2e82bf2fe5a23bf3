#pragma once
// The seam between the input devices and a recording: capture() lists what the coming frame
// will consume from Input (its queued pointer changes and the keys, mouse and screen changed
// since the previous frame); apply() feeds such a list back into an Input that no device
// touches, which then publishes exactly the same frame.
#include "platform/input/Input.h"
#include "platform/replay/Recording.h"

#include <array>
#include <map>
#include <set>
#include <vector>

namespace nl {

class GraphicsQuality;

class InputCapture {
  public:
    /// The changes the next beginFrame() of `input` will publish; call right before the frame.
    std::vector<InputChange> capture(const Input& input);

  private:
    std::array<bool, static_cast<size_t>(Key::Count)> keys_{};
    Vec2 mouse_{0};
    Vec2 screen_{0};
    bool first_ = true;
};

/// Replays recorded changes into `input`, and keeps track of what they hold down.
class InputFeed {
  public:
    /// Feeds one frame's changes; a screen size also goes to `quality` (the views' aspect).
    void apply(const std::vector<InputChange>& changes, Input& input, GraphicsQuality* quality);
    /// Lifts every pointer and key the fed changes left down (live input takes over).
    void releaseAll(Input& input);

  private:
    std::map<int, Vec2> pointers_; // pointers held down by fed changes -> last position
    std::set<Key> keys_;
};

} // namespace nl
