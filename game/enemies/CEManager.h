#pragma once
// On the player: an explosion reaching this trigger volume ends the day like a catch, with the
// explosion's own jumpscare rig thrown from the player's place.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Camera;
class CameraFollow;
class CharacterControl;
class Collider;
class PhysicsBody;

class CEManager : public Behaviour {
  public:
    CEManager();
    ~CEManager() override;

    /// The player controller; its DaysScript is the day cycle told of the lost day.
    Ref<CharacterControl> PlayerScript;
    /// The camera rig shown when the explosion reaches the player.
    Ref<SceneObject> JumpscareCamera;
    /// That rig's body, kinematic until released.
    Ref<PhysicsBody> JSRig;
    /// That rig's camera, switched on.
    Ref<Camera> JSCam;
    /// The player object, switched off.
    Ref<SceneObject> Player;
    /// Switched on so the released rig rests on the floor.
    Ref<Collider> CamCol;
    /// Camera followers switched off so they no longer move the cameras.
    Ref<CameraFollow> Posssss, Poss;
    /// Strength of the push given to the released rig, newton-seconds.
    float ForcePower = 2;

    void reflect(Reflector& r) override;
    /// The explosion catch, for bodies tagged "CosmicExplosion"; others are ignored.
    void onTriggerEnter(SceneObject& other) override;
};

} // namespace nl
