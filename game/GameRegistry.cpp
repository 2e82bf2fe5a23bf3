#include "game/GameRegistry.h"

namespace nl {
void registerGameBehaviours(ComponentRegistry&) {}
} // namespace nl
