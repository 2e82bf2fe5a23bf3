/*
 * Fits one enemy to the shared respawn controller: the timer ends in RespawnNOS, whose sequence
 * runs the inherited comeBack on the two references kept here.
 */
#include "game/enemies/NosRespawn.h"

#include "game/enemies/NOS.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"

namespace nl {

NosRespawn::NosRespawn() = default;
NosRespawn::~NosRespawn() = default;

void NosRespawn::reflect(Reflector& r) {
    reflectTimer(r);
    r.field("Nos", Nos);
    r.field("NOSai", NOSai);
    reflectRest(r);
    r.op("RespawnNOS", &NosRespawn::RespawnNOS);
    r.sequence("RespawnNos2", &NosRespawn::RespawnNos2);
}

// The string must stay the same as the sequence name registered in reflect.
void NosRespawn::RespawnNOS() { respawnWith("RespawnNos2"); }

Sequence NosRespawn::RespawnNos2() { return comeBack(); }

SceneObject& NosRespawn::enemyObject() const { return *Nos; }

ChasingEnemy& NosRespawn::enemyBehaviour() const { return *NOSai; }

} // namespace nl
