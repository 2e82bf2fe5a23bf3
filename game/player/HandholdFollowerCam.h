#pragma once
// Keeps the hand rig at the main camera's position every frame; rotations are left alone.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class HandholdFollowerCam : public Behaviour {
  public:
    /// Whose position the hand rig takes.
    Ref<SceneObject> MainCamera;
    /// The object moved.
    Ref<SceneObject> HandHold;

    void reflect(Reflector& r) override;
    void update() override;
};

} // namespace nl
