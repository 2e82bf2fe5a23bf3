/*
 * Converts between Euler degrees and quaternions, using the same yaw, pitch, roll order both ways.
 */
#include "platform/core/MathTypes.h"

#include <glm/gtx/euler_angles.hpp>

namespace nl {

Quat quatFromEulerDegrees(Vec3 d) {
    const Vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

Vec3 eulerDegreesFromQuat(Quat q) {
    float yaw = 0, pitch = 0, roll = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(q), yaw, pitch, roll);
    Vec3 d = glm::degrees(Vec3{pitch, yaw, roll});
    // The extracted angles are signed; a yaw of -90 becomes 270.
    for (int i = 0; i < 3; ++i)
        d[i] = d[i] < 0 ? d[i] + 360.f : d[i];
    return d;
}

} // namespace nl
