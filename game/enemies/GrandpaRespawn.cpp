/*
 * Fits the shared respawn controller to Grandpa, handing the base his object and behaviour and a
 * sequence name under which its comeBack runs.
 */
#include "game/enemies/GrandpaRespawn.h"

#include "game/enemies/Grandpa.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"

namespace nl {

GrandpaRespawn::GrandpaRespawn() = default;
GrandpaRespawn::~GrandpaRespawn() = default;

void GrandpaRespawn::reflect(Reflector& r) {
    reflectTimer(r);
    r.field("Grandpa", Grandpa);
    r.field("GrandpaAI", GrandpaAI);
    reflectRest(r);
    r.op("RespawnGrandpa", &GrandpaRespawn::RespawnGrandpa);
    r.sequence("RespawnGrandpa2", &GrandpaRespawn::RespawnGrandpa2);
}

void GrandpaRespawn::RespawnGrandpa() { respawnWith("RespawnGrandpa2"); }

Sequence GrandpaRespawn::RespawnGrandpa2() { return comeBack(); }

// Inside this class Grandpa means the field, which hides the enemy class of that name.
SceneObject& GrandpaRespawn::enemyObject() const { return *Grandpa; }

ChasingEnemy& GrandpaRespawn::enemyBehaviour() const { return *GrandpaAI; }

} // namespace nl
