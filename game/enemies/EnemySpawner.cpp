#include "game/enemies/EnemySpawner.h"
#include "game/enemies/Muldra.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"

namespace nl {

EnemySpawner::EnemySpawner() = default;
EnemySpawner::~EnemySpawner() = default;

void EnemySpawner::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("EnemyOnOf", EnemyOnOf);
    r.field("EnemyTimer", EnemyTimer);
    r.field("Muldra", Muldra);
    r.field("MuldraAI", MuldraAI);
    r.field("SpawnPoint", SpawnPoint);
    r.field("Gez", Gez);
    r.field("Gno", Gno);
    r.field("Gha", Gha);
    r.field("Gex", Gex);
    r.field("GNm", GNm);
    r.field("AI", AI);
}

} // namespace nl
