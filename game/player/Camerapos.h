#pragma once
// Keeps a camera at a point's position every frame; rotations are left alone.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Camerapos : public Behaviour {
  public:
    /// The object moved.
    Ref<SceneObject> Camera;
    /// Whose position it takes.
    Ref<SceneObject> Point;

    void reflect(Reflector& r) override;
    void update() override;
};

} // namespace nl
