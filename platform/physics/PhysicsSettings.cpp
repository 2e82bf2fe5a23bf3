/*
 * Lists the scene's physics settings and copies them into its PhysicsWorld on enable; a field
 * changed later has no effect until the next enable.
 */
#include "platform/physics/PhysicsSettings.h"

#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace nl {

void PhysicsSettings::reflect(Reflector& r) {
    Component::reflect(r);
    r.field("queriesHitTriggers", queriesHitTriggers);
    r.field("gravity", gravity);
}

void PhysicsSettings::onEnable() {
    if (PhysicsWorld* world = scene().system<PhysicsWorld>()) {
        world->setQueriesHitTriggers(queriesHitTriggers);
        world->setGravity(gravity);
    }
}

} // namespace nl
