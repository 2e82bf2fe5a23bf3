#include "game/GameRegistry.h"
#include "platform/core/ComponentRegistry.h"

namespace nl {

void registerMenuBehaviours(ComponentRegistry& registry) {
    (void)registry;
}

} // namespace nl
