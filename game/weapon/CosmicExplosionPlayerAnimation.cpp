/*
 * Plays "Shoot1" from its beginning on the referenced animator once, at start, so a new explosion
 * restarts a recoil still in progress.
 */
#include "game/weapon/CosmicExplosionPlayerAnimation.h"

#include "platform/animation/Animator.h"

namespace nl {

CosmicExplosionPlayerAnimation::CosmicExplosionPlayerAnimation() = default;
CosmicExplosionPlayerAnimation::~CosmicExplosionPlayerAnimation() = default;

void CosmicExplosionPlayerAnimation::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Player", Player);
}

void CosmicExplosionPlayerAnimation::start() { Player->playFromStart("Shoot1"); }

} // namespace nl
