/*
 * Binds each item behaviour class to the string name it is registered under. Everything goes into
 * the caller's registry and no state is kept here. A further behaviour needs its header included
 * above and an add line of its own.
 */
#include "game/GameRegistry.h"
#include "game/items/AddforceItems.h"
#include "game/items/Door.h"
#include "game/items/DoorInteraction.h"
#include "game/items/Drawers.h"
#include "game/items/DrawersInteraction.h"
#include "game/items/Interact.h"
#include "game/items/OfferHighlight.h"
#include "platform/core/ComponentRegistry.h"

namespace nl {

void registerItemBehaviours(ComponentRegistry& registry) {
    registry.add<AddforceItems>("AddforceItems");
    registry.add<Door>("Door");
    registry.add<OfferHighlight>("OfferHighlight");
    registry.add<DoorInteraction>("DoorInteraction");
    registry.add<Drawers>("Drawers");
    registry.add<DrawersInteraction>("DrawersInteraction");
    registry.add<Interact>("Interact");
}

} // namespace nl
