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

    /// Moves the enemy to the spawn point and starts RespawnMuldra2.
    void RespawnMuldra();
    /// Brings the enemy back 0.1 s later.
    Sequence RespawnMuldra2();

  protected:
    SceneObject& enemyObject() const override;
    ChasingEnemy& enemyBehaviour() const override;
    const char* bodyCopyName() const override { return "ragdollmuldra(Clone)"; }
    void respawn() override { RespawnMuldra(); }
};

} // namespace nl
