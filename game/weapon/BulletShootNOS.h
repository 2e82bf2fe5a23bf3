#pragma once
// The knock-out of NOS: its countdown states are 9, 10, 11, 12, 15 for difficulty 0, 1, 2, 3 and 5.
#include "game/weapon/EnemyKnockOut.h"

namespace nl {

class NOS;
class NosRespawn;

class BulletShootNOS : public EnemyKnockOut {
  public:
    BulletShootNOS();
    ~BulletShootNOS() override;

    /// The enemy's behaviour; its chasing flag is cleared.
    Ref<NOS> NOSScript;
    /// Its respawn controller; EnemyOnOf is set.
    Ref<NosRespawn> Nosss;

    void reflect(Reflector& r) override;

  protected:
    ChasingEnemy& enemyBehaviour() const override;
    RespawnController& respawner() const override;
};

} // namespace nl
