#include "game/GameRegistry.h"
#include "platform/core/ComponentRegistry.h"

namespace nl {

void registerPlayerBehaviours(ComponentRegistry& registry) {
    (void)registry;
}

} // namespace nl
