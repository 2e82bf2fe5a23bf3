#pragma once
// The knock-out of a chasing enemy by a bullet or an explosion entering its volume: the enemy
// goes, a limp copy of its figure is left where it stood, and its respawn controller starts
// counting. BulletShoot, BulletShootGrandpa and BulletShootNOS differ only in their enemy, its
// controller and the countdown states they play.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <array>

namespace nl {

class Animator;
class ChasingEnemy;
class RespawnController;

class EnemyKnockOut : public Behaviour {
  public:
    ~EnemyKnockOut() override;

    /// The enemy's scene object.
    Ref<SceneObject> Enemy;
    /// The limp body template ("ragdollmuldra", "ragdollgrandpa" or "ragdollNos").
    Ref<SceneObject> DeadEnemy;
    /// Where the limp body is put.
    Ref<SceneObject> EnemyT;
    /// Knock-out countdown displays for difficulty 0, 1, 2, 3 and 5.
    Ref<Animator> Gez, Gno, Gha, Gex, GNm;

    /// Lists Enemy, DeadEnemy, EnemyT and the displays; each member adds its enemy's two fields.
    void reflect(Reflector& r) override;
    void onTriggerEnter(SceneObject& other) override;

  protected:
    /// Countdown states for difficulty 0, 1, 2, 3 and 5.
    using States = std::array<const char*, 5>;
    explicit EnemyKnockOut(States states);
    /// The enemy's behaviour and respawn controller (throw when unset).
    virtual ChasingEnemy& enemyBehaviour() const = 0;
    virtual RespawnController& respawner() const = 0;

  private:
    void knockOut();
    void showCountdown();

    States states_;
};

} // namespace nl
