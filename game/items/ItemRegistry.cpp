#include "game/GameRegistry.h"
#include "platform/core/ComponentRegistry.h"

namespace nl {

void registerItemBehaviours(ComponentRegistry& registry) {
    (void)registry;
}

} // namespace nl
