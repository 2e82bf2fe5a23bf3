/*
 * Plays one named clip at a time. play() starts the cursor, animate() writes the pose in each pass
 * and clears current_ once a non-looping clip is over. The queries compute the end from the clock
 * themselves, so they can report a finished clip before that pass.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/core/SceneObject.h"

namespace nl {

void ClipPlayer::reflect(Reflector& r) {
    AnimatedComponent::reflect(r);
    r.field("clips", clips);
}

void ClipPlayer::play(const std::string& clip) {
    for (size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name == clip) {
            current_ = static_cast<int>(i);
            cursor_.start(now(), 0, clips[i].speed);
            return;
        }
    }
    warnOnce("clip:" + clip, "unknown clip \"" + clip + "\"");
}

void ClipPlayer::stop() {
    current_ = -1;
}

void ClipPlayer::onDisable() {
    stop();
    AnimatedComponent::onDisable();
}

bool ClipPlayer::runningAt(double now) const {
    if (current_ < 0 || current_ >= static_cast<int>(clips.size()))
        return false;
    const AnimationClip& clip = clips[current_];
    // A zero-length, non-looping clip is over at once, yet animate() still writes its pose one
    // time.
    return clip.loop || cursor_.elapsed(now) < clip.length();
}

bool ClipPlayer::isPlaying() const {
    return runningAt(now());
}

bool ClipPlayer::isPlaying(const std::string& clip) const {
    return isPlaying() && currentClip() == clip;
}

const std::string& ClipPlayer::currentClip() const {
    static const std::string none;
    return runningAt(now()) ? clips[current_].name : none;
}

void ClipPlayer::animate(double now) {
    if (current_ < 0 || current_ >= static_cast<int>(clips.size()))
        return;
    // The pose is written even when this is false: a 1 second clip first seen at 1.02 still has to
    // reach its final keys.
    const bool running = runningAt(now);
    const std::string problem = cursor_.apply(clips[current_], object(), now);
    if (!problem.empty())
        warnOnce(problem, problem);
    // The end pose has been written once; the clip is over.
    if (!running)
        current_ = -1;
}

} // namespace nl
