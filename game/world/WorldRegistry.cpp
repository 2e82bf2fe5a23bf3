/*
 * Ties world behaviour classes to the type names that scene data uses for them, in one function
 * that only fills the registry it is given and keeps no state of its own.
 */
#include "game/GameRegistry.h"
#include "game/world/AmbOutside.h"
#include "game/world/AmbientChange.h"
#include "game/world/Batorcane.h"
#include "game/world/SoundCaptions.h"
#include "game/world/MovingAssetsManager.h"
#include "game/world/ObjectRandomSpawn1.h"
#include "game/world/Presets.h"
#include "game/world/Restore.h"
#include "game/world/SkyboxManager.h"
#include "game/world/playerdiesound.h"
#include "game/world/rivNerTavla.h"
#include "game/world/rivObjects.h"
#include "platform/core/ComponentRegistry.h"

namespace nl {

// Each string is written out separately from its class, so renaming a class in C++ leaves its key
// unchanged, while editing a string cuts off scene entries that still carry the old "type" value.
void registerWorldBehaviours(ComponentRegistry& registry) {
    registry.add<AmbientChange>("AmbientChange");
    registry.add<SoundCaptions>("SoundCaptions");
    registry.add<AmbOutside>("AmbOutside");
    registry.add<SkyboxManager>("SkyboxManager");
    registry.add<rivNerTavla>("rivNerTavla");
    registry.add<rivObjects>("rivObjects");
    registry.add<Batorcane>("Batorcane");
    registry.add<playerdiesound>("playerdiesound");
    registry.add<Presets>("Presets");
    registry.add<ObjectRandomSpawn1>("ObjectRandomSpawn1");
    registry.add<Restore>("Restore");
    registry.add<MovingAssetsManager>("MovingAssetsManager");
}

} // namespace nl
