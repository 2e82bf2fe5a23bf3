#pragma once
// The respawn controller of Muldra: brings it back after the level's knock-out time.
#include "game/enemies/RespawnController.h"

namespace nl {

class Muldra;

class EnemySpawner : public RespawnController {
  public:
    EnemySpawner();
    ~EnemySpawner() override;

    /// The enemy's scene object.
    Ref<SceneObject> Muldra;
    /// The enemy's behaviour.
    Ref<nl::Muldra> MuldraAI;

    void reflect(Reflector& r) override;
};

} // namespace nl
