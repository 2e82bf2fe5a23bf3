#include "game/GameRegistry.h"
#include "platform/core/ComponentRegistry.h"

namespace nl {

void registerWorldBehaviours(ComponentRegistry& registry) {
    (void)registry;
}

} // namespace nl
