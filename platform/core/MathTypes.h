#pragma once
// The vector vocabulary of the platform: positions in metres, rotations as unit quaternions.
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace nl {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Linear RGBA colour, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

/// A 32-bit set of layers (bit n = layer n).
struct LayerMask {
    uint32_t bits = 0xffffffffu;
    bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    LayerMask inverted() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// Quaternion from Euler angles in degrees, applied as yaw (y), pitch (x), roll (z).
Quat quatFromEulerDegrees(Vec3 degrees);
/// Euler angles in degrees (x pitch, y yaw, z roll), each in [0, 360).
Vec3 eulerDegreesFromQuat(Quat q);

inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kRight{1, 0, 0};

} // namespace nl
