#pragma once
// Private to the physics library: which volumes touch, step by step, and the enter, leave and
// contact events that follow from the difference, delivered after the step.
#include "platform/core/ObjectTable.h"

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

namespace nl {
class Scene;
}

namespace nl::detail {

class TouchTracker {
public:
    /// One side of a touch: a volume's (or body's) serial and the object that hears of it.
    struct Side {
        uint64_t serial = 0;
        ObjectId object;
    };

    /// Starts collecting the touches of a new step.
    void beginStep();
    /// A trigger volume and another volume overlap in this step (either order, once or more).
    void addOverlap(Side a, Side b);
    /// Two solid entries are in contact in this step.
    void addContact(Side a, Side b);
    /// Turns the differences to the previous step into events.
    void endStep();
    /// A volume or body left the world: its touches end without events.
    void forget(uint64_t serial);
    /// Delivers the events in a fixed order; each one only while both volumes are still live
    /// (`live`) and both objects exist, rechecked before each side is told.
    void deliver(Scene& scene, const std::unordered_set<uint64_t>& live);
    /// Number of overlaps in the last step (for tests and the debug overlay).
    size_t overlapCount() const { return overlaps_.size(); }

private:
    using Key = std::pair<uint64_t, uint64_t>;
    struct Touch {
        Key key;
        Side a, b;
    };
    // Sorted by key, each key once (after endStep): rebuilt every step, so a flat list is
    // cheaper than a tree of nodes.
    using Touches = std::vector<Touch>;
    enum class Kind { Exit, Enter, Contact };
    struct Event {
        Kind kind;
        Side a, b;
    };
    static void add(Touches& into, Side a, Side b);
    static bool unchanged(const Touches& found, Touches& lastFound);
    static void settle(Touches& touches);
    void diff(const Touches& before, const Touches& after, Kind kind);

    Touches overlaps_, nextOverlaps_, foundOverlaps_; // found: last step's, as found
    Touches contacts_, nextContacts_, foundContacts_;
    std::vector<Event> events_;
};

} // namespace nl::detail
