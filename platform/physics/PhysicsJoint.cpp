/*
 * Lists a joint's fields for the reflector, and registers the joint with the joint set inside the
 * scene's Bullet simulation while the component is enabled.
 */
#include "platform/physics/PhysicsJoint.h"

#include "platform/core/Scene.h"
#include "platform/physics/BulletScene.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace nl {

PhysicsJoint::PhysicsJoint() = default;
PhysicsJoint::~PhysicsJoint() = default;

void PhysicsJoint::reflect(Reflector& r) {
    Component::reflect(r);
    r.field("connectedBody", connectedBody);
    r.field("type", type);
    r.field("anchor", anchor);
    r.field("axis", axis);
    r.field("lowerLimit", lowerLimit);
    r.field("upperLimit", upperLimit);
    r.field("swingLimit", swingLimit);
    r.field("twistLimit", twistLimit);
}

void PhysicsJoint::onEnable() {
    // A scene may have no PhysicsWorld; the joint is then registered nowhere, and onDisable makes
    // the same check.
    if (PhysicsWorld* world = scene().system<PhysicsWorld>())
        world->bullet().joints().add(*this);
}

void PhysicsJoint::onDisable() {
    if (PhysicsWorld* world = scene().system<PhysicsWorld>())
        world->bullet().joints().remove(*this);
}

} // namespace nl
