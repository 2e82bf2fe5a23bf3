#include "game/GameRegistry.h"
#include "game/world/MovingAssetsManager.h"
#include "game/world/ObjectRandomSpawn1.h"
#include "game/world/Presets.h"
#include "game/world/Restore.h"
#include "platform/core/ComponentRegistry.h"

namespace nl {

void registerWorldBehaviours(ComponentRegistry& registry) {
    registry.add<Presets>("Presets");
    registry.add<ObjectRandomSpawn1>("ObjectRandomSpawn1");
    registry.add<Restore>("Restore");
    registry.add<MovingAssetsManager>("MovingAssetsManager");
}

} // namespace nl
