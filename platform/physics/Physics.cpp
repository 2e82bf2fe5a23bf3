/*
 * Makes the physics components known to the engine's registry and hooks world creation into scene
 * setup.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/CharacterCapsule.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsJoint.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsWorld.h"

namespace nl {

void installPhysics(Engine& engine) {
    ComponentRegistry& registry = engine.registry();
    registry.add<PhysicsBody>("PhysicsBody");
    registry.add<BoxCollider>("BoxCollider");
    registry.add<SphereCollider>("SphereCollider");
    registry.add<CapsuleCollider>("CapsuleCollider");
    registry.add<CharacterCapsule>("CharacterCapsule");
    registry.add<PhysicsSettings>("PhysicsSettings");
    registry.add<PhysicsJoint>("PhysicsJoint");
    // Volumes and bodies look this system up only as they go live, so one enabled before it exists
    // would stay out of the simulation.
    engine.addSceneSetup([](Scene& scene) { scene.addSystem<PhysicsWorld>(scene); });
}

} // namespace nl
