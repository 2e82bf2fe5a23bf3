#pragma once
// The knock-out of Muldra: its countdown states are 1, 2, 3, 4, 13 for difficulty 0, 1, 2, 3 and 5.
#include "game/weapon/EnemyKnockOut.h"

namespace nl {

class Muldra;
class EnemySpawner;

class BulletShoot : public EnemyKnockOut {
  public:
    BulletShoot();
    ~BulletShoot() override;

    /// The enemy's behaviour; its chasing flag is cleared.
    Ref<Muldra> MuldraScript;
    /// Its respawn controller; EnemyOnOf is set.
    Ref<EnemySpawner> Spawn;

    void reflect(Reflector& r) override;

  protected:
    ChasingEnemy& enemyBehaviour() const override;
    RespawnController& respawner() const override;
};

} // namespace nl
