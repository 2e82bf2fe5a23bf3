/*
 * Stateless steps for a first-person body: callers own the velocity and pitch and get them back
 * updated. A frame picks a speed, scales the input axes by it, moves the capsule, then applies the
 * look drag.
 */
#include "game/player/FirstPersonMotion.h"

#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/CharacterCapsule.h"
#include "platform/render/Camera.h"

namespace nl {

namespace {
// Low bound checked first: a negative limit (low above high) gives the low bound, where
// std::clamp would be undefined.
float clampLowFirst(float value, float low, float high) {
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

// Not renormalised after flattening, so a tilted body moves slower: a forward axis pitched 60
// degrees keeps only half its length.
Vec3 level(Vec3 v) {
    return {v.x, 0, v.z};
}
} // namespace

float FirstPersonMotion::chooseSpeed(const Scene& scene, float walking, float running) {
    const InputSystem* input = scene.system<InputSystem>();
    const bool shift = input && input->input().key(Key::LeftShift);
    return shift ? running : walking;
}

void FirstPersonMotion::move(const SceneObject& body, const Ref<CharacterCapsule>& capsule,
                             Vec3& velocity, Vec2 amount, float gravity, float dt) {
    const Vec3 forward = level(body.forward());
    const Vec3 right = level(body.right());
    velocity.x = forward.x * amount.y + right.x * amount.x;
    velocity.z = forward.z * amount.y + right.z * amount.x;
    if (!capsule->isGrounded())
        velocity.y -= gravity * dt;
    capsule->move(velocity * dt);
}

void FirstPersonMotion::look(SceneObject& body, const Ref<Camera>& camera, float& pitch, Vec2 look,
                             float lookSpeed, float limit) {
    // With a limit of 75, lookSpeed 2 and look.y 10, a pitch of -70 goes to -90 and is held at
    // -75. No delta time enters, because the drag is already a per-frame amount.
    pitch = clampLowFirst(pitch - look.y * lookSpeed, -limit, limit);
    camera->object().setLocalRotation(quatFromEulerDegrees({pitch, 0, 0}));
    const Quat yaw = glm::angleAxis(glm::radians(look.x * lookSpeed), kUp);
    body.setLocalRotation(body.localRotation() * yaw);
}

} // namespace nl
