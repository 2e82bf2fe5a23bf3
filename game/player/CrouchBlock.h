#pragma once
// A crawl space: while the player is inside its trigger volume the posture buttons stay away
// and the chasing enemies treat the player as out of reach.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class CrouchBlock : public Behaviour {
  public:
    /// Hidden while the player is inside the volume (the posture buttons).
    Ref<SceneObject> CrouchBlockk;
    /// True while the player is inside the volume.
    bool Inhole = false;

    void reflect(Reflector& r) override;
    void onTriggerEnter(SceneObject& other) override;
    void onTriggerExit(SceneObject& other) override;

  private:
    /// Who came in; leaving counts for them even when they were untagged meanwhile.
    Ref<SceneObject> occupant_;
};

} // namespace nl
