/*
 * Gives each touching finger the smallest free number from 0 and keeps it until release.
 */
#include "platform/input/FingerSlots.h"

#include <set>

namespace nl {

int FingerSlots::acquire(int64_t deviceFinger) {
    if (const int held = find(deviceFinger); held >= 0)
        return held;
    std::set<int> used;
    for (const auto& [finger, id] : held_)
        used.insert(id);
    // With 0 and 2 taken, a new finger gets 1.
    int id = 0;
    while (used.count(id))
        ++id;
    held_[deviceFinger] = id;
    return id;
}

int FingerSlots::find(int64_t deviceFinger) const {
    auto it = held_.find(deviceFinger);
    return it == held_.end() ? -1 : it->second;
}

int FingerSlots::release(int64_t deviceFinger) {
    // Looked up before the erase; an unknown finger yields -1.
    const int id = find(deviceFinger);
    held_.erase(deviceFinger);
    return id;
}

} // namespace nl
