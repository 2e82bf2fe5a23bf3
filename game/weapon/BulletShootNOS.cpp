/*
 * Supplies the shared knock-out in EnemyKnockOut with the countdown state names, behaviour and
 * respawn controller of NOS.
 */
#include "game/weapon/BulletShootNOS.h"

#include "game/enemies/NOS.h"
#include "game/enemies/NosRespawn.h"

namespace nl {

BulletShootNOS::BulletShootNOS() : EnemyKnockOut({"9", "10", "11", "12", "15"}) {}
BulletShootNOS::~BulletShootNOS() = default;

void BulletShootNOS::reflect(Reflector& r) {
    EnemyKnockOut::reflect(r);
    r.field("NOSScript", NOSScript);
    r.field("Nosss", Nosss);
}

// Converting to the base reference needs the full NOS type, hence the include.
ChasingEnemy& BulletShootNOS::enemyBehaviour() const { return *NOSScript; }
RespawnController& BulletShootNOS::respawner() const { return *Nosss; }

} // namespace nl
