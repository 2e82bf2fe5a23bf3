/*
 * Turns the state of an Input into a list of changes, and such a list back into calls on an Input.
 * capture() copies the queued pointer events, then compares keys, mouse and screen with the values
 * kept from its last call, so it has to run once per frame, before the queue is consumed.
 * InputFeed remembers which pointers and keys are down, which lets releaseAll() lift them.
 */
#include "platform/replay/InputCapture.h"

#include "platform/render/GraphicsQuality.h"

namespace nl {
namespace {

InputChange::Kind kindOf(PointerAction action) {
    switch (action) {
    case PointerAction::Down:
        return InputChange::Kind::Down;
    case PointerAction::Move:
        return InputChange::Kind::Move;
    case PointerAction::Up:
        break;
    }
    return InputChange::Kind::Up;
}

} // namespace

std::vector<InputChange> InputCapture::capture(const Input& input) {
    std::vector<InputChange> out;
    bool mouseButtonMoved = false;
    for (const PointerInput& p : input.pendingEvents()) {
        out.push_back({kindOf(p.action), p.pointerId, p.position});
        // Negative ids are mouse buttons; one such event forces a mouse entry below even if the
        // position is unchanged.
        mouseButtonMoved = mouseButtonMoved || p.pointerId < 0;
    }
    // keys_ starts all false, so the first call lists just the keys already held.
    for (size_t i = 0; i < keys_.size(); ++i) {
        const Key key = static_cast<Key>(i);
        if (input.key(key) != keys_[i]) {
            keys_[i] = input.key(key);
            out.push_back({InputChange::Kind::Key, 0, Vec2(0), key, keys_[i]});
        }
    }
    // Mouse-button changes move the mouse too: the final position is written after them.
    if (first_ || mouseButtonMoved || input.mousePosition() != mouse_) {
        mouse_ = input.mousePosition();
        out.push_back({InputChange::Kind::Mouse, 0, mouse_});
    }
    // The first call writes the size even when it equals the zero default.
    if (first_ || input.screenSize() != screen_) {
        screen_ = input.screenSize();
        out.push_back({InputChange::Kind::Screen, 0, screen_});
    }
    first_ = false;
    return out;
}

void InputFeed::apply(const std::vector<InputChange>& changes, Input& input,
                      GraphicsQuality* quality) {
    for (const InputChange& c : changes) {
        switch (c.kind) {
        case InputChange::Kind::Down:
            input.pointerDown(c.pointerId, c.position);
            pointers_[c.pointerId] = c.position;
            break;
        case InputChange::Kind::Move:
            input.pointerMove(c.pointerId, c.position);
            // Moves of a pointer that is not down reach the input but are not tracked as held.
            if (auto it = pointers_.find(c.pointerId); it != pointers_.end())
                it->second = c.position;
            break;
        case InputChange::Kind::Up:
            input.pointerUp(c.pointerId, c.position);
            pointers_.erase(c.pointerId);
            break;
        case InputChange::Kind::Key:
            input.setKey(c.key, c.down);
            c.down ? void(keys_.insert(c.key)) : void(keys_.erase(c.key));
            break;
        case InputChange::Kind::Mouse:
            input.setMousePosition(c.position);
            break;
        case InputChange::Kind::Screen:
            input.setScreenSize(c.position);
            if (quality)
                quality->setScreenSize(static_cast<int>(c.position.x), static_cast<int>(c.position.y));
            break;
        }
    }
}

void InputFeed::releaseAll(Input& input) {
    // Each pointer is lifted at its last fed position, so the release adds no jump.
    for (auto& [id, position] : pointers_)
        input.pointerUp(id, position);
    for (Key key : keys_)
        input.setKey(key, false);
    pointers_.clear();
    keys_.clear();
}

} // namespace nl
