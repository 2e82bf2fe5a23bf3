#include "platform/physics/BulletWorld.h"

#include <cmath>

namespace nl::detail {
namespace {

// Whether the motion Bullet works out for this step, |(origin + v dt) - origin|^2 in floats,
// may exceed the body's swept motion threshold. Each rounding there is within 2^-24 of its
// operands, so a millionth of them bounds the error; NaN velocities answer false, as Bullet's
// own comparison does.
bool mayOutrun(const btRigidBody& body, btScalar timeStep) {
    const double threshold = body.getCcdSquareMotionThreshold();
    if (threshold == 0)
        return false;
    const btVector3& origin = body.getWorldTransform().getOrigin();
    const btVector3& v = body.getLinearVelocity();
    double most = 0;
    for (int i = 0; i < 3; ++i) {
        const double move = std::abs(double(v[i]) * timeStep);
        const double reach = move + 1e-6 * (std::abs(double(origin[i])) + move);
        most += reach * reach;
    }
    return most * (1 + 1e-6) >= threshold;
}

} // namespace

void BulletWorld::createPredictiveContacts(btScalar timeStep) {
    releasePredictiveContacts();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (mayOutrun(*body, timeStep))
            createPredictiveContactsInternal(&body, 1, timeStep);
        else
            body->setHitFraction(1.f);
    }
}

void BulletWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->isStaticOrKinematicObject())
            continue;
        if (body->getLinearDamping() != 0 || body->getAngularDamping() != 0)
            body->applyDamping(timeStep);
        body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
    }
}

} // namespace nl::detail
