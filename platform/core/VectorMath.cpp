/*
 * Stateless maths for motion: damped springs, spherical interpolation, look rotations, limited
 * steps and angle wrapping. Both smoothDamp overloads share the spring helper and keep their state
 * in the caller's `velocity`, which has to be handed back on the next call. The vector slerp
 * passes unit directions to turnTowards, and the angle functions rest on wrapAngle.
 */
#include "platform/core/VectorMath.h"

#include <algorithm>
#include <glm/gtx/quaternion.hpp>
#include <utility>

namespace nl {
namespace {

constexpr float kMinSmoothTime = 0.0001f;
constexpr float kTiny = 1e-6f;

struct Spring {
    float omega;
    float decay;
};

// 1/(1+x+0.48x²+0.235x³) stands in for e^-x: close over a frame's x, and far cheaper.
Spring spring(float smoothTime, float deltaTime) {
    // Both callers clamp smoothTime first, which keeps this division finite. For smoothTime 0.2
    // and deltaTime 0.02, omega is 10, x is 0.2 and decay is about 0.819.
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    return {omega, 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

// Any unit vector perpendicular to the unit vector `v`.
Vec3 perpendicular(Vec3 v) {
    const Vec3 c = glm::cross(v, kUp);
    // The cross product's length is the sine of the angle to kUp, so within about 6 degrees of
    // vertical kRight serves instead.
    return glm::length(c) > 0.1f ? glm::normalize(c) : glm::normalize(glm::cross(v, kRight));
}

// The unit direction from `a` to `b` at fraction t of the angle between them (both unit).
Vec3 turnTowards(Vec3 a, Vec3 b, float t) {
    const float cosAngle = glm::dot(a, b);
    // Below about 1.8 degrees the cross product is too short for a reliable axis, and a normalised
    // straight mix is practically the same.
    if (cosAngle > 0.9995f)
        return glm::normalize(glm::mix(a, b, t));
    const Vec3 c = glm::cross(a, b);
    const Vec3 axis = glm::length(c) > kTiny ? glm::normalize(c) : perpendicular(a);
    const float angle = std::acos(std::clamp(cosAngle, -1.f, 1.f));
    return glm::normalize(glm::angleAxis(angle * t, axis) * a);
}

} // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    deltaTime = std::max(0.f, deltaTime);
    const Spring s = spring(smoothTime, deltaTime);
    const float maxChange = std::max(0.f, maxSpeed) * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float goal = current - change; // nearer than target when the change was limited
    // From 0 towards 1 at rest, with omega 10, deltaTime 0.02 and decay 0.819: change is -1, step
    // -0.2, the new velocity about 1.64 and the output about 0.017.
    const float step = (velocity + s.omega * change) * deltaTime;
    velocity = (velocity - s.omega * step) * s.decay;
    const float output = goal + (change + step) * s.decay;
    // Both sides agree when the output has reached or crossed the target from either direction;
    // clearing the velocity stops the spring from swinging on.
    if ((target - current > 0.f) == (output > target)) {
        velocity = 0.f;
        return target;
    }
    return output;
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    deltaTime = std::max(0.f, deltaTime);
    const Spring s = spring(smoothTime, deltaTime);
    const float maxChange = std::max(0.f, maxSpeed) * smoothTime;
    Vec3 change = current - target;
    const float length = glm::length(change);
    // With an infinite maxSpeed this is false, so the scaling never divides infinity by a length.
    if (length > maxChange)
        change *= maxChange / length;
    const Vec3 goal = current - change;
    const Vec3 step = (velocity + s.omega * change) * deltaTime;
    velocity = (velocity - s.omega * step) * s.decay;
    const Vec3 output = goal + (change + step) * s.decay;
    // A positive dot product means the output lies beyond the target along the line of travel.
    if (glm::dot(target - current, output - target) > 0.f) {
        velocity = Vec3(0.f);
        return target;
    }
    return output;
}

Quat slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, std::clamp(t, 0.f, 1.f)));
}

Vec3 slerp(Vec3 a, Vec3 b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    if (lengthA < kTiny || lengthB < kTiny)
        return glm::mix(a, b, t);
    return turnTowards(a / lengthA, b / lengthB, t) * glm::mix(lengthA, lengthB, t);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const float forwardLength = glm::length(forward);
    // Written as a negated comparison so that a NaN length also yields the identity.
    if (!(forwardLength > kTiny))
        return Quat(1.f, 0.f, 0.f, 0.f);
    const Vec3 f = forward / forwardLength;
    const float upLength = glm::length(up);
    const Vec3 side = upLength > kTiny ? glm::cross(up / upLength, f) : Vec3(0.f);
    if (glm::length(side) < 1e-4f)
        return glm::normalize(glm::rotation(kForward, f));
    // Rebuild from the exact forward so the basis stays orthonormal when up is nearly parallel.
    const Vec3 trueUp = glm::normalize(glm::cross(f, glm::normalize(side)));
    const Vec3 right = glm::cross(trueUp, f);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const Vec3 delta = target - current;
    const float distance = glm::length(delta);
    // The zero test matters for a negative maxDistance, where the division below would otherwise
    // be by zero.
    if (distance <= maxDistance || distance == 0.f)
        return target;
    return current + delta * (maxDistance / distance);
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float wrapAngle(float degrees) {
    // fmod keeps the sign of its input, so one correction by 360 is enough: 270 becomes -90, and
    // -180 becomes 180.
    const float r = std::fmod(degrees, 360.f);
    if (r > 180.f)
        return r - 360.f;
    if (r <= -180.f)
        return r + 360.f;
    return r;
}

float deltaAngle(float a, float b) {
    return wrapAngle(b - a);
}

float clampAngle(float degrees, float minDegrees, float maxDegrees) {
    if (minDegrees > maxDegrees)
        std::swap(minDegrees, maxDegrees);
    // Wrapping first lets a pitch of 350 count as -10, which limits of -80 and 80 leave alone.
    return std::clamp(wrapAngle(degrees), minDegrees, maxDegrees);
}

} // namespace nl
