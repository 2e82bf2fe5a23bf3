/*
 * Turns keyframe tracks into values at a given time. A clip maps elapsed time to local time by
 * clamping or wrapping; the samplers share findSegment, which finds the keys around that time, and
 * then blend the two or, for switches, hold the earlier one. The search relies on keys in
 * ascending time order. A track works out its target, property kind, order check and key rotations
 * on first use and keeps them.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace nl {

void Keyframe::reflect(Reflector& r) {
    r.field("time", time);
    r.field("value", value);
    r.field("on", on);
}

TrackProperty parseTrackProperty(const std::string& name) {
    if (name == "localPosition")
        return TrackProperty::LocalPosition;
    if (name == "localRotation")
        return TrackProperty::LocalRotation;
    if (name == "localScale")
        return TrackProperty::LocalScale;
    if (name == "active")
        return TrackProperty::Active;
    return TrackProperty::Unknown;
}

void AnimationTrack::reflect(Reflector& r) {
    r.field("target", target);
    r.field("property", property);
    r.field("keys", keys);
}

SceneObject* AnimationTrack::resolve(SceneObject& owner) {
    // Done once: an unset target binds to the owner passed in the first call, and later calls
    // return that binding whatever owner they pass.
    if (!isBound_) {
        bound_.set(target.isSet() ? target.get() : &owner);
        kind_ = parseTrackProperty(property);
        ordered_ =
            std::is_sorted(keys.begin(), keys.end(),
                           [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
        isBound_ = true;
    }
    return bound_.get();
}

void AnimationClip::reflect(Reflector& r) {
    r.field("name", name);
    r.field("duration", duration);
    r.field("loop", loop);
    r.field("speed", speed);
    r.field("tracks", tracks);
}

float AnimationClip::length() const {
    if (duration > 0)
        return duration;
    // Without a positive duration, the latest last key decides: tracks ending at 1.5 and 2 give 2.
    // Tracks without keys are skipped, and a clip with no keys at all has length 0.
    float last = 0;
    for (const AnimationTrack& t : tracks)
        if (!t.keys.empty())
            last = std::max(last, t.keys.back().time);
    return last;
}

float AnimationClip::localTime(double elapsed) const {
    const double len = length();
    if (len <= 0)
        return 0;
    if (!loop)
        return static_cast<float>(std::clamp(elapsed, 0.0, len));
    const double wrapped = std::fmod(elapsed, len);
    // fmod keeps the sign of elapsed: with a length of 2, -0.5 stays -0.5 and is shifted to 1.5.
    return static_cast<float>(wrapped < 0 ? wrapped + len : wrapped);
}

namespace {

// The segment [i-1, i] holding `time` and the blend within it; i == 0 or i == size hold an end.
struct Segment {
    size_t next;
    float blend;
};

Segment findSegment(const std::vector<Keyframe>& keys, float time) {
    // Finds the first key later than time, so a time exactly on a key begins the segment at that
    // key. Keys at 0, 1 and 3 with time 2 give next = 2 and a blend of (2 - 1) / 2 = 0.5.
    const auto it = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    const size_t next = static_cast<size_t>(it - keys.begin());
    if (next == 0 || next == keys.size())
        return {next, 0};
    const float span = keys[next].time - keys[next - 1].time;
    const float blend = span > 0 ? (time - keys[next - 1].time) / span : 1;
    return {next, std::clamp(blend, 0.f, 1.f)};
}

} // namespace

Vec3 sampleVector(const std::vector<Keyframe>& keys, float time) {
    if (keys.empty())
        return Vec3{0};
    const Segment s = findSegment(keys, time);
    if (s.next == 0)
        return keys.front().value;
    if (s.next == keys.size())
        return keys.back().value;
    return glm::mix(keys[s.next - 1].value, keys[s.next].value, s.blend);
}

Quat sampleRotation(const std::vector<Keyframe>& keys, const std::vector<Quat>& rotations,
                    float time) {
    // There must be one rotation per key, since both lists share the same index; otherwise the
    // result is the identity rotation.
    if (keys.empty() || rotations.size() != keys.size())
        return Quat{1, 0, 0, 0};
    const Segment s = findSegment(keys, time);
    if (s.next == 0)
        return rotations.front();
    if (s.next == keys.size())
        return rotations.back();
    return glm::slerp(rotations[s.next - 1], rotations[s.next], s.blend);
}

std::vector<Quat> keyRotations(const std::vector<Keyframe>& keys) {
    std::vector<Quat> out;
    out.reserve(keys.size());
    for (const Keyframe& k : keys)
        out.push_back(quatFromEulerDegrees(k.value));
    return out;
}

Quat AnimationTrack::rotationAt(float time) {
    // Euler angles are converted again only when the number of keys changes, which keeps the
    // conversion out of ordinary sampling.
    if (rotations_.size() != keys.size())
        rotations_ = keyRotations(keys);
    return sampleRotation(keys, rotations_, time);
}

bool sampleSwitch(const std::vector<Keyframe>& keys, float time) {
    if (keys.empty())
        return true;
    const Segment s = findSegment(keys, time);
    // A switch does not blend: it takes the last key at or before time, or the first key when time
    // lies before them all.
    return keys[s.next == 0 ? 0 : s.next - 1].on;
}

} // namespace nl
