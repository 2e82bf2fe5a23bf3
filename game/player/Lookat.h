#pragma once
// Turns its object about the world's vertical axis to face a target, catching up gradually.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Lookat : public Behaviour {
  public:
    /// The target to face.
    Ref<SceneObject> cam;
    /// Turn catch-up rate, fraction per second.
    float damping = 0;

    void reflect(Reflector& r) override;
    void update() override;
};

} // namespace nl
