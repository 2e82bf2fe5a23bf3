#include "game/enemies/GrandpaRespawn.h"
#include "game/enemies/Grandpa.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"

namespace nl {

GrandpaRespawn::GrandpaRespawn() = default;
GrandpaRespawn::~GrandpaRespawn() = default;

void GrandpaRespawn::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("EnemyOnOf", EnemyOnOf);
    r.field("EnemyTimer", EnemyTimer);
    r.field("Grandpa", Grandpa);
    r.field("GrandpaAI", GrandpaAI);
    r.field("SpawnPoint", SpawnPoint);
    r.field("Gez", Gez);
    r.field("Gno", Gno);
    r.field("Gha", Gha);
    r.field("Gex", Gex);
    r.field("GNm", GNm);
    r.field("AI", AI);
}

} // namespace nl
