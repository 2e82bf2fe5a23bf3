/*
 * Schedules the removal of its own object at start, so no per-frame countdown is needed.
 */
#include "game/weapon/CosmicExplosionDuration.h"

#include "platform/core/Scene.h"

namespace nl {

void CosmicExplosionDuration::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("life", life);
}

void CosmicExplosionDuration::start() { scene().remove(object(), life); }

} // namespace nl
