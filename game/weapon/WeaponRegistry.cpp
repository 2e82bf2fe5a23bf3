#include "game/GameRegistry.h"
#include "platform/core/ComponentRegistry.h"

namespace nl {

void registerWeaponBehaviours(ComponentRegistry&) {}

} // namespace nl
