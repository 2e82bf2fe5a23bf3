#pragma once
// The knock-out timer shared by the three respawn controllers: counts the knock-out time of the
// difficulty level, then brings the enemy back at its spawn point, patrolling. Each controller
// names its enemy, its respawn operation and sequence and the body copy it clears away.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <optional>

namespace nl {

class Animator;
class ChasingEnemy;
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

    /// The knock-out timer.
    void update() override;

    /// Seconds a knock-out lasts at a stored "Difficulty"; none for Practice or an unknown level.
    static std::optional<float> knockOutTime(int difficulty);

  protected:
    /// The enemy's scene object and behaviour fields.
    virtual SceneObject& enemyObject() const = 0;
    virtual ChasingEnemy& enemyBehaviour() const = 0;
    /// The named body copy of the knocked-out enemy, "ragdoll…(Clone)".
    virtual const char* bodyCopyName() const = 0;
    /// The controller's own respawn operation.
    virtual void respawn() = 0;

    /// The respawn operation: to the spawn point now, back on 0.1 s later by `sequence`.
    void respawnWith(const char* sequence);
    /// The respawn sequence.
    Sequence comeBack();
    void reflectTimer(Reflector& r);
    void reflectRest(Reflector& r);

  private:
    void removeBodyCopy();
};

} // namespace nl
