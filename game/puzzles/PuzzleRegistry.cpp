#include "game/GameRegistry.h"
#include "platform/core/ComponentRegistry.h"

namespace nl {

void registerPuzzleBehaviours(ComponentRegistry& registry) {
    (void)registry;
}

} // namespace nl
