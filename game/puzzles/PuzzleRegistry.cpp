#include "game/GameRegistry.h"
#include "platform/core/ComponentRegistry.h"
#include "game/puzzles/EnterBearTrap.h"

namespace nl {

void registerPuzzleBehaviours(ComponentRegistry& registry) {
    registry.add<EnterBearTrap>("EnterBearTrap");
}

} // namespace nl
