#include "game/GameRegistry.h"
#include "platform/core/ComponentRegistry.h"

namespace nl {

void registerEnemyBehaviours(ComponentRegistry& registry) {
    (void)registry;
}

} // namespace nl
