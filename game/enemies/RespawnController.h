#pragma once
// The knock-out timer shared by the three respawn controllers: counts the knock-out time of the
// difficulty level, then brings the enemy back at its spawn point, patrolling.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Animator;
class NavAgent;

class RespawnController : public Behaviour {
  public:
    /// True while the enemy is knocked out and the timer runs; set by the knock-out.
    bool EnemyOnOf = false;
    /// Seconds since the knock-out.
    float EnemyTimer = 0;
    /// Where the enemy comes back.
    Ref<SceneObject> SpawnPoint;
    /// Knock-out countdown displays for Easy, Normal, Hard, Extreme and Nightmare.
    Ref<Animator> Gez, Gno, Gha, Gex, GNm;
    /// The enemy's navigation agent.
    Ref<NavAgent> AI;
};

} // namespace nl
