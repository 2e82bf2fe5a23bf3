#include "game/GameRegistry.h"
#include "platform/core/ComponentRegistry.h"

namespace nl {

void registerMenuBehaviours(ComponentRegistry&) {}

} // namespace nl
