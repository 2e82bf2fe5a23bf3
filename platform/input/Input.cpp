/*
 * Each pointer change takes effect at once in the held state (raw touches, mouse buttons, mouse
 * position) and also joins a queue. beginFrame turns the held touches into the frame's touch list,
 * working out phase and movement against the previous list, and hands the queue over as that
 * frame's events. Mouse button and key state has no such step, so readers see a change as soon as
 * it is fed.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace nl {

bool Input::isDown(int pointerId) const {
    if (pointerId >= 0) {
        auto it = raw_.find(pointerId);
        return it != raw_.end() && !it->second.released;
    }
    return mouseButton(mouseButtonIndex(pointerId));
}

void Input::pointerDown(int pointerId, Vec2 position) {
    // Ids below -3 are refused, which keeps the button index within its three entries; a second
    // down for a held pointer queues nothing.
    if (pointerId < kMouseMiddle || isDown(pointerId))
        return;
    if (pointerId >= 0)
        raw_[pointerId] = RawTouch{position, true, false, false};
    else {
        mouse_ = position;
        mouseButtons_[static_cast<size_t>(mouseButtonIndex(pointerId))] = true;
    }
    queue_.push_back({PointerAction::Down, pointerId, position});
}

void Input::pointerMove(int pointerId, Vec2 position) {
    if (!isDown(pointerId))
        return;
    if (pointerId >= 0) {
        RawTouch& raw = raw_[pointerId];
        // The flag sticks until the next frame: a listed touch that moves away and back in between
        // is still Moved, with a zero delta.
        raw.moved = raw.moved || raw.position != position;
        raw.position = position;
    } else {
        mouse_ = position;
    }
    queue_.push_back({PointerAction::Move, pointerId, position});
}

void Input::pointerUp(int pointerId, Vec2 position) {
    if (!isDown(pointerId))
        return;
    if (pointerId >= 0) {
        RawTouch& raw = raw_[pointerId];
        raw.moved = raw.moved || raw.position != position;
        raw.position = position;
        raw.released = true;
    } else {
        mouse_ = position;
        mouseButtons_[static_cast<size_t>(mouseButtonIndex(pointerId))] = false;
    }
    queue_.push_back({PointerAction::Up, pointerId, position});
}

void Input::setKey(Key key, bool down) {
    if (key != Key::Count)
        keys_[static_cast<size_t>(key)] = down;
}

void Input::setScreenSize(Vec2 pixels) {
    screen_ = glm::max(pixels, Vec2(1));
}

bool Input::mouseButton(int button) const {
    return button >= 0 && button < 3 && mouseButtons_[static_cast<size_t>(button)];
}

const Touch* Input::findTouch(int pointerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == pointerId)
            return &t;
    return nullptr;
}

bool Input::key(Key key) const {
    return key != Key::Count && keys_[static_cast<size_t>(key)];
}

// A tap that goes down and up between two frames gives Began first; `released` stays set, so the
// next frame gives Ended.
Touch Input::publish(int id, RawTouch& raw) const {
    Touch t{id, raw.position, Vec2(0), TouchPhase::Stationary};
    auto previous = std::find_if(touches_.begin(), touches_.end(),
                                 [id](const Touch& p) { return p.fingerId == id; });
    if (raw.began || previous == touches_.end())
        t.phase = TouchPhase::Began; // a tap shorter than a frame still shows its Began frame
    else {
        t.deltaPosition = raw.position - previous->position;
        t.phase = raw.released ? TouchPhase::Ended
                  : raw.moved  ? TouchPhase::Moved
                               : TouchPhase::Stationary;
    }
    raw.began = false;
    raw.moved = false;
    return t;
}

void Input::beginFrame() {
    std::vector<Touch> next;
    for (auto it = raw_.begin(); it != raw_.end();) {
        next.push_back(publish(it->first, it->second));
        // A lifted touch is erased only once its Ended phase is listed.
        it = next.back().phase == TouchPhase::Ended ? raw_.erase(it) : std::next(it);
    }
    // Replaced only after the loop, because publish compares with the old list.
    touches_ = std::move(next);
    frameEvents_.swap(queue_);
    queue_.clear();
}

} // namespace nl
