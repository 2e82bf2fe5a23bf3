#include "game/GameRegistry.h"
#include "platform/core/ComponentRegistry.h"

namespace nl {

void registerFlowBehaviours(ComponentRegistry& registry) {
    (void)registry;
}

} // namespace nl
