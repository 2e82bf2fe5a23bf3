#pragma once
// The respawn controller of Grandpa: brings it back after the level's knock-out time.
#include "game/enemies/RespawnController.h"

namespace nl {

class Grandpa;

class GrandpaRespawn : public RespawnController {
  public:
    GrandpaRespawn();
    ~GrandpaRespawn() override;

    /// The enemy's scene object.
    Ref<SceneObject> Grandpa;
    /// The enemy's behaviour.
    Ref<nl::Grandpa> GrandpaAI;

    void reflect(Reflector& r) override;
};

} // namespace nl
