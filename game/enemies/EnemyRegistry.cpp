#include "game/GameRegistry.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/Grandpa.h"
#include "game/enemies/GrandpaRespawn.h"
#include "game/enemies/Muldra.h"
#include "game/enemies/NOS.h"
#include "game/enemies/NosRespawn.h"
#include "game/enemies/WispethAI.h"
#include "game/enemies/WispethRaycast.h"
#include "game/enemies/WispethCamDuration.h"
#include "game/enemies/WispethTeleport.h"
#include "game/enemies/lookAtWispeth.h"
#include "platform/core/ComponentRegistry.h"

namespace nl {

void registerEnemyBehaviours(ComponentRegistry& registry) {
    registry.add<Muldra>("Muldra");
    registry.add<Grandpa>("Grandpa");
    registry.add<NOS>("NOS");
    registry.add<EnemySpawner>("EnemySpawner");
    registry.add<GrandpaRespawn>("GrandpaRespawn");
    registry.add<NosRespawn>("NosRespawn");
    registry.add<WispethAI>("WispethAI");
    registry.add<WispethRaycast>("WispethRaycast");
    registry.add<WispethTeleport>("WispethTeleport");
    registry.add<lookAtWispeth>("lookAtWispeth");
    registry.add<WispethCamDuration>("WispethCamDuration");
}

} // namespace nl
