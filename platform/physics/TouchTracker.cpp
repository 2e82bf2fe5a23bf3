#include "platform/physics/TouchTracker.h"

#include "platform/core/Scene.h"

#include <algorithm>

namespace nl::detail {

void TouchTracker::beginStep() {
    nextOverlaps_.clear();
    nextContacts_.clear();
}

void TouchTracker::add(Touches& into, Side a, Side b) {
    if (a.serial == b.serial)
        return;
    if (b.serial < a.serial)
        std::swap(a, b);
    into.push_back({Key{a.serial, b.serial}, a, b});
}

// Orders a step's touches by key and keeps one of each key (touches of one key are alike: a
// serial always names the same object).
void TouchTracker::settle(Touches& touches) {
    auto byKey = [](const Touch& x, const Touch& y) { return x.key < y.key; };
    std::sort(touches.begin(), touches.end(), byKey);
    auto sameKey = [](const Touch& x, const Touch& y) { return x.key == y.key; };
    touches.erase(std::unique(touches.begin(), touches.end(), sameKey), touches.end());
}

void TouchTracker::addOverlap(Side a, Side b) { add(nextOverlaps_, a, b); }

void TouchTracker::addContact(Side a, Side b) { add(nextContacts_, a, b); }

// The touches of `after` missing from `before`, in key order; both lists are settled.
void TouchTracker::diff(const Touches& before, const Touches& after, Kind kind) {
    auto old = before.begin();
    for (const Touch& t : after) {
        while (old != before.end() && old->key < t.key)
            ++old;
        if (old == before.end() || old->key != t.key)
            events_.push_back({kind, t.a, t.b});
    }
}

// Touches found in the same order as last step's are the same touches: nothing to sort and
// nothing to tell. (forget() drops the touches of a serial that never comes back, so a step
// that finds last step's touches again met none it dropped.)
bool TouchTracker::unchanged(const Touches& found, Touches& lastFound) {
    auto sameKey = [](const Touch& x, const Touch& y) { return x.key == y.key; };
    if (std::equal(found.begin(), found.end(), lastFound.begin(), lastFound.end(), sameKey))
        return true;
    lastFound = found;
    return false;
}

void TouchTracker::endStep() {
    if (!unchanged(nextOverlaps_, foundOverlaps_)) {
        settle(nextOverlaps_);
        diff(nextOverlaps_, overlaps_, Kind::Exit);
        diff(overlaps_, nextOverlaps_, Kind::Enter);
        overlaps_.swap(nextOverlaps_);
    }
    if (!unchanged(nextContacts_, foundContacts_)) {
        settle(nextContacts_);
        diff(contacts_, nextContacts_, Kind::Contact);
        contacts_.swap(nextContacts_);
    }
}

void TouchTracker::forget(uint64_t serial) {
    for (Touches* touches : {&overlaps_, &contacts_})
        std::erase_if(*touches, [serial](const Touch& t) {
            return t.key.first == serial || t.key.second == serial;
        });
}

namespace {
void send(Scene& scene, int kind, SceneObject& target, SceneObject& other) {
    if (kind == 0)
        scene.sendTriggerExit(target, other);
    else if (kind == 1)
        scene.sendTriggerEnter(target, other);
    else
        scene.sendCollisionEnter(target, other);
}
} // namespace

void TouchTracker::deliver(Scene& scene, const std::unordered_set<uint64_t>& live) {
    if (events_.empty())
        return;
    std::vector<Event> events;
    events.swap(events_);
    const ObjectTable& table = scene.objectTable();
    // A callback may switch off or remove either side; what is gone hears nothing more.
    auto bothLive = [&](const Event& e, SceneObject*& a, SceneObject*& b) {
        a = table.get(e.a.object);
        b = table.get(e.b.object);
        return a && b && live.contains(e.a.serial) && live.contains(e.b.serial);
    };
    for (const Event& e : events) {
        SceneObject* a = nullptr;
        SceneObject* b = nullptr;
        if (bothLive(e, a, b))
            send(scene, static_cast<int>(e.kind), *a, *b);
        if (bothLive(e, a, b))
            send(scene, static_cast<int>(e.kind), *b, *a);
    }
}

} // namespace nl::detail
