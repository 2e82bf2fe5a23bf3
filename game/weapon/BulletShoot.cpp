/*
 * Supplies the shared knock-out in EnemyKnockOut with Muldra's countdown state names, behaviour
 * and respawn controller.
 */
#include "game/weapon/BulletShoot.h"

#include "game/enemies/Muldra.h"
#include "game/enemies/EnemySpawner.h"

namespace nl {

// The fifth name belongs to difficulty 5, not 4.
BulletShoot::BulletShoot() : EnemyKnockOut({"1", "2", "3", "4", "13"}) {}
BulletShoot::~BulletShoot() = default;

void BulletShoot::reflect(Reflector& r) {
    EnemyKnockOut::reflect(r);
    r.field("MuldraScript", MuldraScript);
    r.field("Spawn", Spawn);
}

ChasingEnemy& BulletShoot::enemyBehaviour() const { return *MuldraScript; }
RespawnController& BulletShoot::respawner() const { return *Spawn; }

} // namespace nl
