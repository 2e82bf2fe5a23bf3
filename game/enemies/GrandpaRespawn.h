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

    /// Moves the enemy to the spawn point and starts RespawnGrandpa2.
    void RespawnGrandpa();
    /// Brings the enemy back 0.1 s later.
    Sequence RespawnGrandpa2();

  protected:
    SceneObject& enemyObject() const override;
    ChasingEnemy& enemyBehaviour() const override;
    const char* bodyCopyName() const override { return "ragdollgrandpa(Clone)"; }
    void respawn() override { RespawnGrandpa(); }
};

} // namespace nl
