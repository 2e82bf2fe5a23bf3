#include "game/enemies/RespawnController.h"

#include "game/enemies/ChasingEnemy.h"
#include "game/menus/SettingsKeys.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavAgent.h"

namespace nl {

std::optional<float> RespawnController::knockOutTime(int difficulty) {
    switch (static_cast<DifficultyLevel>(difficulty)) {
    case DifficultyLevel::Easy:
        return 120.f;
    case DifficultyLevel::Normal:
        return 90.f;
    case DifficultyLevel::Hard:
        return 60.f;
    case DifficultyLevel::Extreme:
        return 30.f;
    case DifficultyLevel::Nightmare:
        return 15.f;
    default: // Practice: the enemy never returns
        return std::nullopt;
    }
}

// While counting, the agent is held off every frame, so an enemy the day cycle switched back
// on stands still until it is brought back here.
void RespawnController::update() {
    if (!EnemyOnOf)
        return;
    AI->setEnabled(false);
    EnemyTimer += time().deltaTime;
    const auto limit = knockOutTime(keys::Difficulty.read(settings()));
    if (limit && EnemyTimer > *limit) {
        EnemyTimer = 0;
        EnemyOnOf = false;
        respawn();
    }
}

void RespawnController::respawnWith(const char* sequence) {
    enemyBehaviour().setEnabled(false);
    enemyObject().setPosition(SpawnPoint->position());
    startSequence(sequence);
    removeBodyCopy();
    AI->setEnabled(true);
}

// Runs on the controller, which stays active, so it outlives the enemy's deactivation.
Sequence RespawnController::comeBack() {
    co_await wait(0.1f);
    enemyObject().setActive(true);
    enemyBehaviour().setEnabled(true);
    AI->setEnabled(true);
    enemyObject().setPosition(SpawnPoint->position());
    removeBodyCopy();
    EnemyTimer = 0;
    enemyBehaviour().walking = true;
}

// The first active copy by that name; one already hidden by its own timer stays.
void RespawnController::removeBodyCopy() {
    if (SceneObject* copy = scene().find(bodyCopyName()))
        scene().remove(*copy);
}

void RespawnController::reflectTimer(Reflector& r) {
    Behaviour::reflect(r);
    r.field("EnemyOnOf", EnemyOnOf);
    r.field("EnemyTimer", EnemyTimer);
}

void RespawnController::reflectRest(Reflector& r) {
    r.field("SpawnPoint", SpawnPoint);
    r.field("Gez", Gez);
    r.field("Gno", Gno);
    r.field("Gha", Gha);
    r.field("Gex", Gex);
    r.field("GNm", GNm);
    r.field("AI", AI);
}

} // namespace nl
