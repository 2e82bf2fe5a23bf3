/*
 * Turns game time into clip time and writes a clip's pose for that instant. start() and setRate()
 * set the anchor of a linear clock; apply() reads it once, so all tracks are sampled at the same
 * time, and passes each usable track to applyTrack().
 */
#include "platform/animation/ClipCursor.h"

#include "platform/core/SceneObject.h"

namespace nl {

void ClipCursor::start(double now, double elapsed, float rate) {
    startedAt_ = now;
    base_ = elapsed;
    rate_ = rate;
}

void ClipCursor::setRate(double now, float rate) {
    // Must come first, since elapsed() reads the old anchor and rate. Started at 10 with rate 1
    // and changed to 2 at 14, base_ becomes 4, and at 15 elapsed time is 6.
    base_ = elapsed(now);
    startedAt_ = now;
    rate_ = rate;
}

namespace {

void applyTrack(AnimationTrack& track, SceneObject& object, float time) {
    switch (track.kind()) {
    case TrackProperty::LocalPosition:
        object.setLocalPosition(sampleVector(track.keys, time));
        break;
    case TrackProperty::LocalRotation:
        object.setLocalRotation(track.rotationAt(time));
        break;
    case TrackProperty::LocalScale:
        object.setLocalScale(sampleVector(track.keys, time));
        break;
    case TrackProperty::Active:
        if (object.activeSelf() != sampleSwitch(track.keys, time))
            object.setActive(!object.activeSelf());
        break;
    case TrackProperty::Unknown:
        break;
    }
}

} // namespace

std::string ClipCursor::apply(AnimationClip& clip, SceneObject& owner, double now) const {
    const float time = clip.localTime(elapsed(now));
    std::string problem;
    for (AnimationTrack& track : clip.tracks) {
        // resolve() also prepares the kind and key order tested below.
        SceneObject* object = track.resolve(owner);
        if (!object || track.keys.empty())
            continue;
        if (track.kind() == TrackProperty::Unknown)
            problem = "unknown track property \"" + track.property +
                      "\" (expected localPosition, localRotation, localScale or active)";
        else if (!track.keysInOrder())
            problem = "clip \"" + clip.name + "\": " + track.property +
                      " keys are not in increasing time order; track skipped";
        else
            applyTrack(track, *object, time);
    }
    return problem;
}

} // namespace nl
