/*
 * Runs one sequence from start; its two waits add up, so the smoke plays at 25 seconds and Ragdoll
 * is switched off, not destroyed, at 27.
 */
#include "game/weapon/RagdollManager.h"

#include "platform/core/SceneObject.h"
#include "platform/render/ParticleEmitter.h"

namespace nl {

RagdollManager::RagdollManager() = default;
RagdollManager::~RagdollManager() = default;

void RagdollManager::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Ragdoll", Ragdoll);
    r.field("Smoke", Smoke);
    r.sequence("Vanish", &RagdollManager::Vanish);
}

void RagdollManager::start() { startSequence("Vanish"); }

Sequence RagdollManager::Vanish() {
    co_await wait(25);
    Smoke->play();
    co_await wait(2);
    Ragdoll->setActive(false);
}

} // namespace nl
