/*
 * Turns a bullet or explosion contact into a knock-out: the live enemy is switched off, DeadEnemy
 * is spawned at the placement of EnemyT, and the chase and respawn flags are set. The countdown
 * for the saved difficulty plays last. Subclasses supply the state names, the enemy and its
 * controller.
 */
#include "game/weapon/EnemyKnockOut.h"

#include "game/enemies/ChasingEnemy.h"
#include "game/enemies/RespawnController.h"
#include "game/menus/SettingsKeys.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"

namespace nl {

EnemyKnockOut::EnemyKnockOut(States states) : states_(states) {}
EnemyKnockOut::~EnemyKnockOut() = default;

void EnemyKnockOut::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Enemy", Enemy);
    r.field("DeadEnemy", DeadEnemy);
    r.field("EnemyT", EnemyT);
    r.field("Gez", Gez);
    r.field("Gno", Gno);
    r.field("Gha", Gha);
    r.field("Gex", Gex);
    r.field("GNm", GNm);
}

void EnemyKnockOut::onTriggerEnter(SceneObject& other) {
    if (other.compareTag("bullet") || other.compareTag("CosmicExplosion"))
        knockOut();
}

void EnemyKnockOut::knockOut() {
    Enemy->setActive(false);
    const SceneObject& at = *EnemyT;
    scene().spawn(*DeadEnemy, at.position(), at.rotation());
    enemyBehaviour().chasing = false;
    respawner().EnemyOnOf = true;
    showCountdown();
}

void EnemyKnockOut::showCountdown() {
    // Indexed by difficulty, with null for practice; the level is checked before it is used as an
    // index.
    const Ref<Animator>* displays[] = {&Gez, &Gno, &Gha, &Gex, nullptr, &GNm};
    const int level = keys::Difficulty.read(settings());
    // Practice (4) has no countdown: its enemies never come back.
    if (!isDifficultyLevel(level) || !displays[level])
        return;
    // The names have no entry for 4, so level 5 takes slot 4: in BulletShoot that plays "13" on
    // GNm.
    const size_t slot = level == 5 ? 4 : static_cast<size_t>(level);
    (*displays[level])->playFromStart(states_[slot]);
}

} // namespace nl
