/*
 * Fits the shared respawn controller to Muldra: the accessors tell the base which object and
 * behaviour to bring back, and the named sequence runs the base's comeBack.
 */
#include "game/enemies/EnemySpawner.h"

#include "game/enemies/Muldra.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"

namespace nl {

EnemySpawner::EnemySpawner() = default;
EnemySpawner::~EnemySpawner() = default;

void EnemySpawner::reflect(Reflector& r) {
    reflectTimer(r);
    r.field("Muldra", Muldra);
    r.field("MuldraAI", MuldraAI);
    reflectRest(r);
    r.op("RespawnMuldra", &EnemySpawner::RespawnMuldra);
    r.sequence("RespawnMuldra2", &EnemySpawner::RespawnMuldra2);
}

// The string must match the sequence name registered in reflect.
void EnemySpawner::RespawnMuldra() { respawnWith("RespawnMuldra2"); }

Sequence EnemySpawner::RespawnMuldra2() { return comeBack(); }

SceneObject& EnemySpawner::enemyObject() const { return *Muldra; }

ChasingEnemy& EnemySpawner::enemyBehaviour() const { return *MuldraAI; }

} // namespace nl
