#pragma once
// Small builders for animation tests: clips in code, angles read back.
#include "platform/animation/AnimationClip.h"
#include "platform/core/SceneObject.h"

#include <string>
#include <vector>

namespace nl::test {

inline AnimationTrack track(std::string property, std::vector<Keyframe> keys,
                            SceneObject* target = nullptr) {
    AnimationTrack t;
    t.property = std::move(property);
    t.keys = std::move(keys);
    if (target)
        t.target.set(target);
    return t;
}

/// A clip turning its target about y from `from` to `to` degrees over `seconds`.
inline AnimationClip turnY(std::string name, float from, float to, float seconds = 1,
                           bool loop = false) {
    AnimationClip c;
    c.name = std::move(name);
    c.loop = loop;
    c.tracks = {track("localRotation", {{0, {0, from, 0}}, {seconds, {0, to, 0}}})};
    return c;
}

/// Yaw of the local rotation in degrees, in (-180, 180].
inline float yawOf(const SceneObject& o) {
    const float y = o.localEulerAngles().y;
    return y > 180 ? y - 360 : y;
}

} // namespace nl::test
