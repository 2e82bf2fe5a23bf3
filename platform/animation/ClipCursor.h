#pragma once
// The playback of one clip. Elapsed clip time is a function of the start time and the rate
// (rebased when the rate changes), never a per-frame sum, so poses do not drift.
#include "platform/animation/AnimationClip.h"

namespace nl {

class SceneObject;

class ClipCursor {
public:
    /// Starts at `elapsed` clip seconds at game time `now` (seconds), moving `rate` clip
    /// seconds per game second (0 holds, negative plays backwards).
    void start(double now, double elapsed, float rate);
    /// Clip seconds since the start at game time `now` (unwrapped).
    double elapsed(double now) const { return base_ + (now - startedAt_) * rate_; }
    /// Changes the rate from `now` on without a jump in elapsed time.
    void setRate(double now, float rate);
    float rate() const { return rate_; }
    /// Writes the pose of `clip` at game time `now`; unset targets mean `owner`. Tracks with an
    /// unknown property or keys out of time order are skipped; returns a description of the
    /// last such problem, or an empty string.
    std::string apply(AnimationClip& clip, SceneObject& owner, double now) const;

private:
    double startedAt_ = 0;
    double base_ = 0;
    float rate_ = 1;
};

} // namespace nl
