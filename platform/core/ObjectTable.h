#pragma once
// Slots of a scene's objects with generation numbers, so that a reference to a removed object
// reads as unset instead of dangling.
#include <cstdint>
#include <vector>

namespace nl {

class SceneObject;

/// Identifies one object for as long as it lives; stale once the object is removed.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0; // 0 never names a live object
};

class ObjectTable {
public:
    /// Takes a free slot for `object`.
    ObjectId add(SceneObject* object);
    /// Frees the slot; every id of it becomes stale.
    void remove(ObjectId id);
    /// The live object of `id`, or null when it was removed.
    SceneObject* get(ObjectId id) const {
        if (id.index >= slots_.size() || slots_[id.index].generation != id.generation)
            return nullptr;
        return slots_[id.index].object;
    }

private:
    struct Slot {
        SceneObject* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

} // namespace nl
