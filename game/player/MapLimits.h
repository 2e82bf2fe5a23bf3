#pragma once
// The edge of the playable area: shows a warning text while the player is inside its volume.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class MapLimits : public Behaviour {
  public:
    /// The warning shown while the player is inside the volume.
    Ref<SceneObject> Text;

    void reflect(Reflector& r) override;
    void onTriggerEnter(SceneObject& other) override;
    void onTriggerExit(SceneObject& other) override;
};

} // namespace nl
