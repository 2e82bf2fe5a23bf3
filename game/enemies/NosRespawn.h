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

    /// Moves the enemy to the spawn point and starts RespawnNos2.
    void RespawnNOS();
    /// Brings the enemy back 0.1 s later.
    Sequence RespawnNos2();

  protected:
    SceneObject& enemyObject() const override;
    ChasingEnemy& enemyBehaviour() const override;
    const char* bodyCopyName() const override { return "ragdollNos(Clone)"; }
    void respawn() override { RespawnNOS(); }
};

} // namespace nl
