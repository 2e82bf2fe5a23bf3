#include "game/enemies/NosRespawn.h"
#include "game/enemies/NOS.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"

namespace nl {

NosRespawn::NosRespawn() = default;
NosRespawn::~NosRespawn() = default;

void NosRespawn::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("EnemyOnOf", EnemyOnOf);
    r.field("EnemyTimer", EnemyTimer);
    r.field("Nos", Nos);
    r.field("NOSai", NOSai);
    r.field("SpawnPoint", SpawnPoint);
    r.field("Gez", Gez);
    r.field("Gno", Gno);
    r.field("Gha", Gha);
    r.field("Gex", Gex);
    r.field("GNm", GNm);
    r.field("AI", AI);
}

} // namespace nl
