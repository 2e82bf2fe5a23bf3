#pragma once
// Runs a scene's sequences: starts them inside the caller, resumes them when their wait is
// over, and stops them by owner and name.
#include "platform/core/Sequence.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nl {

class Behaviour;

class SequenceRunner {
public:
    /// Reports a sequence that ended by an exception (a missing reference).
    using ErrorHandler = std::function<void(Behaviour&, const char* name, std::exception_ptr)>;

    SequenceRunner() = default;
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;
    ~SequenceRunner();

    void setErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }

    /// Runs `sequence` up to its first wait now; `name` must be a string with static lifetime.
    /// `gameTime`/`realTime` are the current clocks in seconds, `frame` the frame number.
    void start(Behaviour& owner, const char* name, Sequence sequence, double gameTime,
               double realTime, uint64_t frame);
    /// Stops every instance of `name` started by `owner`.
    void stop(const Behaviour& owner, std::string_view name);
    /// Stops every sequence started by `owner`.
    void stopAll(const Behaviour& owner);
    /// Resumes the sequences whose wait is over; ones suspended in this same frame wait at
    /// least until the next one, and a wait ends only once its clock has moved on from when it
    /// began (so a time scale of 0 holds even waits of 0 or less).
    void resumeDue(double gameTime, double realTime, uint64_t frame);
    /// Number of sequences running.
    size_t running() const;
    /// Number of running instances of `name` on `owner`.
    size_t running(const Behaviour& owner, std::string_view name) const;

private:
    struct Entry {
        Sequence::Handle handle;
        Behaviour* owner;
        const char* name;
        double wakeAt;
        double waitBegan; // clock reading when the wait began
        bool unscaled;
        uint64_t suspendedFrame;
        bool executing;
    };
    void step(size_t index, double gameTime, double realTime, uint64_t frame);
    void finish(Entry& entry);
    void countOut(Behaviour& owner);
    template <class Pred> void stopWhere(const Behaviour& owner, Pred pred);

    void noteWake(const Entry& entry);

    std::vector<Entry> entries_;
    ErrorHandler onError_;
    size_t live_ = 0;
    // The earliest wake on each clock and whether stopped entries wait to be dropped: a frame
    // in which nothing is due skips the pass over thousands of waiting routines.
    double nextGameWake_ = 0;
    double nextRealWake_ = 0;
    bool holes_ = false;
};

} // namespace nl
