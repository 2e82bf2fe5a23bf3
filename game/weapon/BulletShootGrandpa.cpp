/*
 * Supplies the shared knock-out in EnemyKnockOut with Grandpa's countdown state names, behaviour
 * and respawn controller.
 */
#include "game/weapon/BulletShootGrandpa.h"

#include "game/enemies/Grandpa.h"
#include "game/enemies/GrandpaRespawn.h"

namespace nl {

// The order matters: the base class picks a name by its position, from the difficulty.
BulletShootGrandpa::BulletShootGrandpa() : EnemyKnockOut({"5", "6", "7", "8", "14"}) {}
BulletShootGrandpa::~BulletShootGrandpa() = default;

void BulletShootGrandpa::reflect(Reflector& r) {
    EnemyKnockOut::reflect(r);
    r.field("GrandpaScript", GrandpaScript);
    r.field("Grandpaa", Grandpaa);
}

ChasingEnemy& BulletShootGrandpa::enemyBehaviour() const { return *GrandpaScript; }
RespawnController& BulletShootGrandpa::respawner() const { return *Grandpaa; }

} // namespace nl
