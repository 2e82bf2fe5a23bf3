/*
 * Makes the enemy behaviours known to the component registry, each under a string equal to its
 * class name. It covers the enemies, their respawn controllers, the noise lures, the enemy doors
 * and the chase music. The function keeps no state and writes only to the registry it is given.
 */
#include "game/GameRegistry.h"
#include "game/enemies/CEManager.h"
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
// Noise lures, enemy doors and the chase music.
#include "game/enemies/ChaseTheme.h"
#include "game/enemies/CreakFloor.h"
#include "game/enemies/DoorOpenCooldown.h"
#include "game/enemies/EnemyOpenDoor.h"
#include "game/enemies/ObjectFallSound.h"
#include "game/enemies/PianoSound.h"

namespace nl {

// A new behaviour needs both its header above, since add is instantiated with the class itself,
// and a line here. The shared bases ChasingEnemy, LuredEnemy and RespawnController have no entry
// of their own.
void registerEnemyBehaviours(ComponentRegistry& registry) {
    registry.add<Muldra>("Muldra");
    registry.add<Grandpa>("Grandpa");
    registry.add<NOS>("NOS");
    registry.add<CEManager>("CEManager");
    registry.add<EnemySpawner>("EnemySpawner");
    registry.add<GrandpaRespawn>("GrandpaRespawn");
    registry.add<NosRespawn>("NosRespawn");
    registry.add<WispethAI>("WispethAI");
    registry.add<WispethRaycast>("WispethRaycast");
    // Noise lures, enemy doors and the chase music.
    registry.add<CreakFloor>("CreakFloor");
    registry.add<ObjectFallSound>("ObjectFallSound");
    registry.add<PianoSound>("PianoSound");
    registry.add<EnemyOpenDoor>("EnemyOpenDoor");
    registry.add<DoorOpenCooldown>("DoorOpenCooldown");
    registry.add<ChaseTheme>("ChaseTheme");
    registry.add<WispethTeleport>("WispethTeleport");
    // The lower-case first letter is that of the class.
    registry.add<lookAtWispeth>("lookAtWispeth");
    registry.add<WispethCamDuration>("WispethCamDuration");
}

} // namespace nl
