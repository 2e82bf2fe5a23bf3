#pragma once
// The respawn controller of NOS: brings it back after the level's knock-out time.
#include "game/enemies/RespawnController.h"

namespace nl {

class NOS;

class NosRespawn : public RespawnController {
  public:
    NosRespawn();
    ~NosRespawn() override;

    /// The enemy's scene object.
    Ref<SceneObject> Nos;
    /// The enemy's behaviour.
    Ref<nl::NOS> NOSai;

    void reflect(Reflector& r) override;
};

} // namespace nl
