/*
 * Registers the weapon behaviours with the component registry, pairing each class with a text name
 * spelled like the class.
 */
#include "game/GameRegistry.h"
#include "game/weapon/AddForce.h"
#include "game/weapon/Bullet.h"
#include "game/weapon/BulletController.h"
#include "game/weapon/BulletShoot.h"
#include "game/weapon/BulletShootGrandpa.h"
#include "game/weapon/BulletShootNOS.h"
#include "game/weapon/CosmicExplosionDuration.h"
#include "game/weapon/CosmicExplosionPlayerAnimation.h"
#include "game/weapon/CosmicPlate.h"
#include "game/weapon/PManager.h"
#include "game/weapon/RagdollManager.h"
#include "game/weapon/Shotgun.h"
#include "platform/core/ComponentRegistry.h"

namespace nl {

// EnemyKnockOut has no entry because its pure virtual methods keep it from being created by
// itself. A new behaviour needs its header above and one line here; the compiler checks the class
// but not the text, so a misspelled name would still build.
void registerWeaponBehaviours(ComponentRegistry& registry) {
    registry.add<Shotgun>("Shotgun");
    registry.add<Bullet>("Bullet");
    registry.add<BulletController>("BulletController");
    registry.add<BulletShoot>("BulletShoot");
    registry.add<BulletShootGrandpa>("BulletShootGrandpa");
    registry.add<BulletShootNOS>("BulletShootNOS");
    registry.add<CosmicExplosionDuration>("CosmicExplosionDuration");
    registry.add<CosmicExplosionPlayerAnimation>("CosmicExplosionPlayerAnimation");
    registry.add<CosmicPlate>("CosmicPlate");
    registry.add<PManager>("PManager");
    registry.add<RagdollManager>("RagdollManager");
    registry.add<AddForce>("AddForce");
}

} // namespace nl
