#pragma once
// The movement and look steps shared by the player controller and its reduced twin.
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace nl {

class Camera;
class CharacterCapsule;
class Scene;

class FirstPersonMotion {
  public:
    /// `running` while the keyboard's left Shift is held, else `walking` (units per second).
    static float chooseSpeed(const Scene& scene, float walking, float running);
    /// Level velocity from the body's level forward/right axes times `amount` (x strafe, y
    /// forward, units per second); the vertical part is kept and falls by `gravity` (units/s²)
    /// while the capsule is not grounded; then the capsule moves by velocity × `dt` seconds.
    static void move(const SceneObject& body, const Ref<CharacterCapsule>& capsule, Vec3& velocity,
                     Vec2 amount, float gravity, float dt);
    /// Pitch `pitch` (degrees) by -look.y × `lookSpeed` within ±`limit`, put it on the camera,
    /// then turn the body about its vertical axis by look.x × `lookSpeed` degrees.
    static void look(SceneObject& body, const Ref<Camera>& camera, float& pitch, Vec2 look,
                     float lookSpeed, float limit);
};

} // namespace nl
