#pragma once
// Keyframed placement animation: a clip is a set of tracks, each moving one property of one
// object. Animator states and ClipPlayer clips share this format, so scene files write both
// the same way.
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/core/Reflect.h"

#include <string>
#include <vector>

namespace nl {

class SceneObject;

/// One key of a track.
struct Keyframe {
    /// Seconds from the start of the clip, >= 0; keys must be in increasing time order.
    float time = 0;
    /// Position (metres), Euler rotation (degrees; keys under 180 degrees apart) or scale.
    Vec3 value{0};
    /// The switch of an "active" track.
    bool on = true;
    /// Scene fields: time, value, on.
    void reflect(Reflector& r);
};

/// What a track writes on its target.
enum class TrackProperty { LocalPosition, LocalRotation, LocalScale, Active, Unknown };

/// Parses "localPosition", "localRotation", "localScale" or "active" (anything else: Unknown).
TrackProperty parseTrackProperty(const std::string& name);

/// Keys for one property of one object.
struct AnimationTrack {
    /// The animated object; unset means the object carrying the animation component.
    Ref<SceneObject> target;
    /// "localPosition", "localRotation", "localScale" or "active".
    std::string property = "localPosition";
    /// At least one key, in increasing time order; an empty track writes nothing.
    std::vector<Keyframe> keys;
    /// Scene fields: target, property, keys.
    void reflect(Reflector& r);

    /// The object written (null once it was removed); bound on first play, so a target removed
    /// later is skipped instead of falling back to the owner. Not a scene field.
    SceneObject* resolve(SceneObject& owner);
    /// The parsed property, valid after resolve().
    TrackProperty kind() const { return kind_; }
    /// False when the keys' times decrease somewhere (checked by resolve()).
    bool keysInOrder() const { return ordered_; }
    /// The rotation at `time` seconds (keys converted on first use and when their count changes).
    Quat rotationAt(float time);

private:
    Ref<SceneObject> bound_;
    bool isBound_ = false;
    bool ordered_ = true;
    TrackProperty kind_ = TrackProperty::Unknown;
    std::vector<Quat> rotations_;
};

/// A named, timed set of tracks (an animator state or a legacy clip).
struct AnimationClip {
    /// Name used by play(); unique within its component.
    std::string name;
    /// Length in seconds; 0 or less means "up to the last key".
    float duration = 0;
    /// Wraps around at the end instead of holding the last pose.
    bool loop = false;
    /// Playback multiplier of this clip (1 = as keyed); multiplies the component's speed.
    float speed = 1;
    std::vector<AnimationTrack> tracks;
    /// Scene fields: name, duration, loop, speed, tracks.
    void reflect(Reflector& r);

    /// The length in seconds used for wrapping, clamping and normalised time (>= 0).
    float length() const;
    /// Seconds into the clip at which `elapsed` clip seconds are shown (wrapped or clamped).
    float localTime(double elapsed) const;
};

/// Linear interpolation of the keys' values at `time` seconds (held before the first key and
/// after the last); zero for an empty list.
Vec3 sampleVector(const std::vector<Keyframe>& keys, float time);
/// Spherical interpolation at `time` seconds between `rotations`, the keys' values as
/// quaternions (one per key, converted once because the conversion dominates the cost).
Quat sampleRotation(const std::vector<Keyframe>& keys, const std::vector<Quat>& rotations,
                    float time);
/// The keys' Euler values (degrees) as quaternions.
std::vector<Quat> keyRotations(const std::vector<Keyframe>& keys);
/// The switch of the last key at or before `time` (the first key's before it); true if empty.
bool sampleSwitch(const std::vector<Keyframe>& keys, float time);

} // namespace nl
