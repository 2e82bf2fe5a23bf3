#include "platform/physics/TouchTracker.h"

#include "platform/core/Scene.h"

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
    into.emplace(Key{a.serial, b.serial}, std::pair{a, b});
}

void TouchTracker::addOverlap(Side a, Side b) { add(nextOverlaps_, a, b); }

void TouchTracker::addContact(Side a, Side b) { add(nextContacts_, a, b); }

void TouchTracker::diff(const Touches& before, const Touches& after, Kind kind) {
    for (const auto& [key, sides] : after)
        if (!before.contains(key))
            events_.push_back({kind, sides.first, sides.second});
}

void TouchTracker::endStep() {
    diff(nextOverlaps_, overlaps_, Kind::Exit);
    diff(overlaps_, nextOverlaps_, Kind::Enter);
    diff(contacts_, nextContacts_, Kind::Contact);
    overlaps_.swap(nextOverlaps_);
    contacts_.swap(nextContacts_);
}

void TouchTracker::forget(uint64_t serial) {
    for (Touches* touches : {&overlaps_, &contacts_})
        std::erase_if(*touches, [serial](const auto& t) {
            return t.first.first == serial || t.first.second == serial;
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
