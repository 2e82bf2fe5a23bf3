/*
 * Turns the object's pose and the lens fields into view and projection matrices, and inverts their
 * product to get a world ray from a screen pixel. Out-of-range fields are logged when the camera
 * goes live but keep their values; the projection clamps its own copies on each call. From enable
 * to disable the camera is registered with the scene's RenderWorld, if the scene has one.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderWorld.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <string>

namespace nl {

namespace {
constexpr float kMinNear = 0.001f;
} // namespace

void Camera::reflect(Reflector& r) {
    Component::reflect(r);
    r.field("fieldOfView", fieldOfView);
    r.field("nearClip", nearClip);
    r.field("farClip", farClip);
    r.field("depth", depth);
    r.field("drawSky", drawSky);
    r.field("clearColor", clearColor);
}

Mat4 Camera::viewMatrix() const {
    // The scene's axes are left-handed (+x right, +y up, +z forward); the left-handed look-at
    // keeps what lies to the object's right on the right of the screen.
    const SceneObject& o = object();
    const Vec3 eye = o.position();
    return glm::lookAtLH(eye, eye + o.forward(), o.up());
}

Mat4 Camera::projectionMatrix(float aspect) const {
    const float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
    const float nearPlane = std::max(nearClip, kMinNear);
    // Equal planes would divide by zero in the projection, so far is kept past near: nearClip 0.3
    // with farClip 0.1 gives planes at 0.3 and 0.301.
    const float farPlane = std::max(farClip, nearPlane + kMinNear);
    const float a = aspect > 0 ? aspect : 1.0f;
    return glm::perspectiveLH_NO(glm::radians(fov), a, nearPlane, farPlane);
}

Mat4 Camera::viewProjection(float aspect) const {
    return projectionMatrix(aspect) * viewMatrix();
}

ScreenRay Camera::screenPointToRay(Vec2 screenPoint, Vec2 screenSize) const {
    const Vec2 size = glm::max(screenSize, Vec2(1));
    // Pixels map to -1..1 on each axis: on a screen 200 wide, x = 50 gives 50 / 200 * 2 - 1 =
    // -0.5.
    const Vec2 ndc = screenPoint / size * 2.0f - 1.0f;
    const Mat4 inverse = glm::inverse(viewProjection(size.x / size.y));
    const glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1, 1);
    const glm::vec4 farPoint = inverse * glm::vec4(ndc, 1, 1);
    // Unprojecting leaves a w other than 1, so the division is needed to get world positions.
    const Vec3 from = Vec3(nearPoint) / nearPoint.w;
    const Vec3 to = Vec3(farPoint) / farPoint.w;
    return ScreenRay{from, glm::normalize(to - from), glm::length(to - from)};
}

void Camera::onEnable() {
    reportBadValues();
    if (auto* world = scene().system<RenderWorld>())
        enableOrder_ = world->addCamera(*this);
}

void Camera::onDisable() {
    if (auto* world = scene().system<RenderWorld>())
        world->removeCamera(*this);
    enableOrder_ = 0;
}

void Camera::reportBadValues() const {
    const std::string where = "Camera on '" + object().path() + "': ";
    Log& log = engine().log();
    // The negated range test also catches NaN, which fails both comparisons.
    if (!(fieldOfView >= 1 && fieldOfView <= 179))
        log.error(where + "fieldOfView " + std::to_string(fieldOfView) +
                  " is outside 1..179 degrees");
    if (!(nearClip >= kMinNear))
        log.error(where + "nearClip " + std::to_string(nearClip) + " must be at least 0.001 m");
    if (!(farClip > nearClip))
        log.error(where + "farClip " + std::to_string(farClip) + " must be greater than nearClip");
}

} // namespace nl
