/*
 * Passes one registry through the eight per-folder registration functions in turn; a new group
 * needs its own call here.
 */
#include "game/GameRegistry.h"

namespace nl {

void registerGameBehaviours(ComponentRegistry& registry) {
    registerFlowBehaviours(registry);
    registerPlayerBehaviours(registry);
    registerEnemyBehaviours(registry);
    registerItemBehaviours(registry);
    registerPuzzleBehaviours(registry);
    registerWeaponBehaviours(registry);
    registerMenuBehaviours(registry);
    registerWorldBehaviours(registry);
}

} // namespace nl
