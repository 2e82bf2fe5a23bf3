#include "game/GameRegistry.h"
#include "platform/core/ComponentRegistry.h"

namespace nl {

void registerWorldBehaviours(ComponentRegistry&) {}

} // namespace nl
