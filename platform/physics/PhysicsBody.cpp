/*
 * Passes motion between gameplay and a body's Bullet object. Velocities are stored here and also
 * written to the rigid body once an entry exists, while forces and impulses only add up in pending
 * sums for the next step.
 */
#include "platform/physics/PhysicsBody.h"

#include "platform/core/Scene.h"
#include "platform/physics/BulletScene.h"
#include "platform/physics/PhysicsWorld.h"

namespace nl {

void PhysicsBody::reflect(Reflector& r) {
    Component::reflect(r);
    r.field("mass", mass);
    r.field("isKinematic", isKinematic);
    r.field("useGravity", useGravity);
    r.field("freezeRotation", freezeRotation);
}

void PhysicsBody::onEnable() {
    if (PhysicsWorld* world = scene().system<PhysicsWorld>())
        world->bullet().addBody(*this);
}

void PhysicsBody::onDisable() {
    if (PhysicsWorld* world = scene().system<PhysicsWorld>())
        world->bullet().removeBody(*this);
    // Dropped so that a push queued before switching off does not act when the body returns.
    pendingForce_ = Vec3(0);
    pendingImpulse_ = Vec3(0);
}

Vec3 PhysicsBody::velocity() const {
    return entry_ ? detail::toVec(entry_->rigid()->getLinearVelocity()) : velocity_;
}

namespace {
bool finite(Vec3 v) { return detail::isFinite(v); }
} // namespace

void PhysicsBody::setVelocity(Vec3 v) {
    if (isKinematic || !finite(v))
        return;
    velocity_ = v;
    // An entry can still be kinematic just after isKinematic is cleared; the value then waits in
    // velocity_ while velocity() goes on reading the rigid body.
    if (entry_ && !entry_->appliedKinematic) {
        entry_->rigid()->setLinearVelocity(detail::toBt(v));
        // Setting a velocity does not wake a Bullet body by itself; a sleeping one would stay put.
        entry_->rigid()->activate(true);
    }
}

Vec3 PhysicsBody::angularVelocity() const {
    return entry_ ? detail::toVec(entry_->rigid()->getAngularVelocity()) : angularVelocity_;
}

void PhysicsBody::setAngularVelocity(Vec3 w) {
    if (isKinematic || !finite(w))
        return;
    angularVelocity_ = w;
    if (entry_ && !entry_->appliedKinematic) {
        entry_->rigid()->setAngularVelocity(detail::toBt(w));
        entry_->rigid()->activate(true);
    }
}

void PhysicsBody::addForce(Vec3 force) {
    // Calls accumulate: 3 N and 5 N along one axis act as 8 N.
    if (finite(force))
        pendingForce_ += force;
}

void PhysicsBody::addImpulse(Vec3 impulse) {
    if (finite(impulse))
        pendingImpulse_ += impulse;
}

bool PhysicsBody::isSleeping() const {
    return entry_ && entry_->rigid()->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsBody::wakeUp() {
    if (entry_)
        entry_->rigid()->activate(true);
}

} // namespace nl
