#include "platform/core/SequenceRunner.h"

#include "platform/core/Behaviour.h"

#include <algorithm>
#include <limits>

namespace nl {

SequenceRunner::~SequenceRunner() {
    for (Entry& e : entries_)
        if (e.handle)
            e.handle.destroy();
}

void SequenceRunner::start(Behaviour& owner, const char* name, Sequence sequence, double gameTime,
                           double realTime, uint64_t frame) {
    entries_.push_back(Entry{sequence.release(), &owner, name, 0, 0, false, frame, false});
    ++live_;
    ++owner.runningSequences_;
    const size_t index = entries_.size() - 1;
    step(index, gameTime, realTime, frame);
    // One that ended at once leaves no entry behind (when nothing was started after it), so
    // starting many between frames does not grow the list.
    if (index == entries_.size() - 1 && !entries_.back().handle)
        entries_.pop_back();
}

// Resumes one sequence. The entry vector may grow while it runs (it may start others), so the
// entry is looked up again by index afterwards.
void SequenceRunner::step(size_t index, double gameTime, double realTime, uint64_t frame) {
    Sequence::Handle h = entries_[index].handle;
    entries_[index].executing = true;
    h.resume();
    Entry& e = entries_[index];
    e.executing = false;
    const bool stopped = !e.handle; // stopped while it ran: already counted out
    if (stopped || h.done()) {
        std::exception_ptr error = h.done() ? h.promise().error : nullptr;
        Behaviour& owner = *e.owner;
        const char* name = e.name;
        if (stopped)
            h.destroy();
        else
            finish(e);
        if (error && onError_)
            onError_(owner, name, error);
        else if (error)
            std::rethrow_exception(error);
        return;
    }
    const WaitSeconds w = h.promise().pending;
    e.unscaled = w.unscaled;
    e.waitBegan = w.unscaled ? realTime : gameTime;
    e.wakeAt = e.waitBegan + w.seconds;
    e.suspendedFrame = frame;
    noteWake(e);
}

void SequenceRunner::noteWake(const Entry& e) {
    double& next = e.unscaled ? nextRealWake_ : nextGameWake_;
    next = std::min(next, e.wakeAt);
}

void SequenceRunner::finish(Entry& e) {
    e.handle.destroy();
    e.handle = {};
    countOut(*e.owner);
}

void SequenceRunner::countOut(Behaviour& owner) {
    holes_ = true;
    --live_;
    --owner.runningSequences_;
}

// Switching off an object of many behaviours stops each: one without sequences costs nothing.
template <class Pred> void SequenceRunner::stopWhere(const Behaviour& owner, Pred pred) {
    if (owner.runningSequences_ == 0)
        return;
    for (Entry& e : entries_)
        if (e.handle && e.owner == &owner && pred(e)) {
            Sequence::Handle h = e.handle;
            const bool executing = e.executing;
            e.handle = {};
            countOut(*e.owner);
            if (!executing) // a running one is destroyed once it suspends
                h.destroy();
        }
}

void SequenceRunner::stop(const Behaviour& owner, std::string_view name) {
    stopWhere(owner, [&](const Entry& e) { return name == e.name; });
}

void SequenceRunner::stopAll(const Behaviour& owner) {
    stopWhere(owner, [](const Entry&) { return true; });
}

void SequenceRunner::resumeDue(double gameTime, double realTime, uint64_t frame) {
    if (!holes_ && gameTime < nextGameWake_ && realTime < nextRealWake_)
        return;
    const double inf = std::numeric_limits<double>::infinity();
    nextGameWake_ = nextRealWake_ = inf;
    const size_t count = entries_.size(); // those started during this pass wait for the next
    for (size_t i = 0; i < count; ++i) {
        const Entry& e = entries_[i];
        if (!e.handle || e.executing)
            continue;
        const double now = e.unscaled ? realTime : gameTime;
        // A wait ends only once its clock has moved on from when it began, so the pause holds waits of 0.
        if (e.suspendedFrame < frame && now >= e.wakeAt && now > e.waitBegan)
            step(i, gameTime, realTime, frame); // notes its next wake when it waits again
        else
            noteWake(e);
    }
    holes_ = false;
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

size_t SequenceRunner::running() const { return live_; }

size_t SequenceRunner::running(const Behaviour& owner, std::string_view name) const {
    return std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.handle && e.owner == &owner && name == e.name;
    });
}

} // namespace nl
