/*
 * Reuses the last freed slot first; removal bumps its generation so old ids stop matching.
 */
#include "platform/core/ObjectTable.h"

namespace nl {

ObjectId ObjectTable::add(SceneObject* object) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].object = object;
    return {index, slots_[index].generation};
}

void ObjectTable::remove(ObjectId id) {
    // A second removal stops here, so no slot enters free_ twice.
    if (get(id) == nullptr)
        return;
    Slot& slot = slots_[id.index];
    slot.object = nullptr;
    // Skipping 0 on wrap keeps a default ObjectId from matching slot 0.
    if (++slot.generation == 0)
        slot.generation = 1;
    free_.push_back(id.index);
}

} // namespace nl
