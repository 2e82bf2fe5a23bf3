#pragma once
// The knock-out of Grandpa: its countdown states are 5, 6, 7, 8, 14 for difficulty 0, 1, 2, 3 and 5.
#include "game/weapon/EnemyKnockOut.h"

namespace nl {

class Grandpa;
class GrandpaRespawn;

class BulletShootGrandpa : public EnemyKnockOut {
  public:
    BulletShootGrandpa();
    ~BulletShootGrandpa() override;

    /// The enemy's behaviour; its chasing flag is cleared.
    Ref<Grandpa> GrandpaScript;
    /// Its respawn controller; EnemyOnOf is set.
    Ref<GrandpaRespawn> Grandpaa;

    void reflect(Reflector& r) override;

  protected:
    ChasingEnemy& enemyBehaviour() const override;
    RespawnController& respawner() const override;
};

} // namespace nl
