#pragma once
// Smoothing, interpolation and look rotations on the platform's vectors.
//
// Axes: +x right, +y up, +z forward (kRight, kUp, kForward): seen from behind the viewer x goes
// right, y up and z into the screen, the left-handed view of common game engines. Rotations are
// ordinary unit quaternions applied as `q * v`; a positive angle about +y turns +z towards +x.
// Angles are in degrees.
#include <cmath>

#include "platform/core/MathTypes.h"

namespace nl {

/// Moves `current` towards `target` like a critically damped spring that reaches it in about
/// `smoothTime` seconds (clamped to >= 0.0001) and never passes it. `velocity` (units/s) carries
/// the spring's state between calls; `deltaTime` >= 0 in seconds; the remaining distance the
/// spring acts on is limited to `maxSpeed` * `smoothTime` (maxSpeed >= 0, units/s).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
/// The same for points: the spring acts along the line to `target`; `maxSpeed` limits the length.
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = INFINITY);

/// Spherical interpolation from `a` (t = 0) to `b` (t = 1) along the shorter arc; t is clamped
/// to 0..1 and the result is a unit quaternion.
Quat slerp(Quat a, Quat b, float t);
/// Interpolates directions spherically and lengths linearly; t is clamped to 0..1. Opposite
/// directions turn about an axis perpendicular to `a`; a zero vector interpolates linearly.
Vec3 slerp(Vec3 a, Vec3 b, float t);

/// The rotation that turns kForward onto `forward` and kUp as close to `up` as possible
/// (lookRotation(kForward) is the identity). A zero `forward` gives the identity; a `forward`
/// parallel to `up` (or a zero `up`) gives the shortest turn from kForward, without roll.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);

/// `current` moved by at most `maxDistance` (metres) straight towards `target`, never past it;
/// a negative `maxDistance` moves away.
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance);
/// `current` moved by at most `maxDelta` towards `target`, never past it; negative moves away.
float moveTowards(float current, float target, float maxDelta);

/// `degrees` wrapped into (-180, 180].
float wrapAngle(float degrees);
/// The shortest signed turn from angle `a` to angle `b`, in (-180, 180].
float deltaAngle(float a, float b);
/// `degrees` wrapped into (-180, 180], then clamped to [minDegrees, maxDegrees] (swapped when
/// min > max); for pitch limits read back from Euler angles in [0, 360).
float clampAngle(float degrees, float minDegrees, float maxDegrees);

} // namespace nl
