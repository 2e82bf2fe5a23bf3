#pragma once
// Keeps its object facing the player about the vertical axis (the ghost's figure).
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class WispethTeleport : public Behaviour {
  public:
    /// The placement to face.
    Ref<SceneObject> player;

    void reflect(Reflector& r) override;
    void update() override;

    /// Turns `self` about the vertical axis to look at `target` taken at its own height; a
    /// target straight above or below leaves it as it is.
    static void faceAboutVertical(SceneObject& self, Vec3 target);
};

} // namespace nl
