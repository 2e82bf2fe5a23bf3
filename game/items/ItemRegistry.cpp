#include "game/GameRegistry.h"
#include "platform/core/ComponentRegistry.h"
#include "game/items/AddforceItems.h"
#include "game/items/Door.h"
#include "game/items/Interact.h"

namespace nl {

void registerItemBehaviours(ComponentRegistry& registry) {
    registry.add<AddforceItems>("AddforceItems");
    registry.add<Door>("Door");
    registry.add<Interact>("Interact");
}

} // namespace nl
