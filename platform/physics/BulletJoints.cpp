/*
 * Keeps one record per live joint and creates its Bullet constraint once both bodies exist. Adding
 * a joint or dropping a constraint sets a pending flag, and build does nothing until that flag is
 * set. When a body is about to go, release drops its constraints but keeps the records, so a later
 * build can join the replacement body. Dropping touches both joined bodies, so it must happen
 * while they and the world are still alive.
 */
#include "platform/physics/BulletJoints.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BulletEntry.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsJoint.h"

#include <algorithm>
#include <cmath>

namespace nl::detail {
namespace {

// Limits the angle before converting it, so 200 within -180 to 180 becomes pi; NaN or infinity
// gives 0.
float radians(float degrees, float lo, float hi) {
    const float d = std::isfinite(degrees) ? std::clamp(degrees, lo, hi) : 0.f;
    return d * static_cast<float>(M_PI) / 180.f;
}

// A frame at `pivot` whose x axis (or z axis, for `zAxis`) points along `direction`.
btTransform frameAlong(Vec3 pivot, Vec3 direction, bool zAxis) {
    // A zero or non-finite direction falls back to the up axis, since it cannot be normalised.
    const float len = glm::length(direction);
    const btVector3 d = toBt(len > 1e-6f && std::isfinite(len) ? direction / len : kUp);
    const btVector3 from = zAxis ? btVector3(0, 0, 1) : btVector3(1, 0, 0);
    const btScalar c = from.dot(d);
    btQuaternion q = btQuaternion::getIdentity();
    // For nearly opposite vectors the cross product vanishes and gives no turning axis. A half
    // turn about y works for both start axes, as y is perpendicular to each.
    if (c < -0.9999f)
        q = btQuaternion(btVector3(0, 1, 0), static_cast<btScalar>(M_PI)); // turned right round
    else if (c < 0.9999f)
        q = btQuaternion(from.cross(d).normalized(), std::acos(c));
    return btTransform(q, toBt(pivot));
}

} // namespace

BulletJoints::~BulletJoints() {
    for (Rec& rec : recs_)
        drop(rec);
}

void BulletJoints::add(PhysicsJoint& joint) {
    recs_.push_back({&joint, nullptr});
    pending_ = true;
}

void BulletJoints::remove(PhysicsJoint& joint) {
    auto it = std::find_if(recs_.begin(), recs_.end(), [&](const Rec& r) { return r.joint == &joint; });
    if (it == recs_.end())
        return;
    // The constraint must leave the world before its record is erased, which frees it.
    drop(*it);
    recs_.erase(it);
}

void BulletJoints::drop(Rec& rec) {
    if (!rec.constraint)
        return;
    // The joined bodies may be resting: waking them lets them fall apart at once.
    rec.constraint->getRigidBodyA().activate(true);
    rec.constraint->getRigidBodyB().activate(true);
    world_.removeConstraint(rec.constraint.get());
    rec.constraint.reset();
    pending_ = true;
}

void BulletJoints::release(const btRigidBody& body) {
    for (Rec& rec : recs_)
        if (rec.constraint &&
            (&rec.constraint->getRigidBodyA() == &body || &rec.constraint->getRigidBodyB() == &body))
            drop(rec);
}

void BulletJoints::build() {
    if (!pending_)
        return;
    // Cleared before the loop so that any joint still lacking a body can set it again.
    pending_ = false;
    for (Rec& rec : recs_) {
        if (rec.constraint)
            continue;
        btRigidBody* a = bodyOf(rec.joint->object().get<PhysicsBody>());
        btRigidBody* b = bodyOf(rec.joint->connectedBody.get());
        if (!a || !b || a == b) {
            pending_ = true; // a body not built yet, or no second body: look again next step
            continue;
        }
        rec.constraint = make(*rec.joint, *a, *b);
        // The second argument turns off collisions between the two joined bodies.
        world_.addConstraint(rec.constraint.get(), true);
    }
}

btRigidBody* BulletJoints::bodyOf(const PhysicsBody* body) {
    return body && body->entry_ ? body->entry_->rigid() : nullptr;
}

std::unique_ptr<btTypedConstraint> BulletJoints::make(PhysicsJoint& j, btRigidBody& a, btRigidBody& b) {
    const bool hinge = j.type == "hinge";
    if (!hinge && j.type != "cone")
        log_.warning("PhysicsJoint on '" + j.object().path() + "': type \"" + j.type +
                     "\" is neither \"hinge\" nor \"cone\"; used as \"cone\"");
    // Bullet's hinge turns about the frame's z axis; its cone opens around the frame's x axis.
    const btTransform inA = frameAlong(j.anchor, j.axis, hinge);
    // Carries the joint frame from a's space through the world into b's, so the bodies' pose at
    // this moment becomes the joint's zero position. A rebuilt constraint takes the pose of that
    // later moment.
    const btTransform inB = b.getWorldTransform().inverse() * a.getWorldTransform() * inA;
    if (hinge) {
        auto h = std::make_unique<btHingeConstraint>(a, b, inA, inB);
        const float lo = radians(j.lowerLimit, -180, 180), hi = radians(j.upperLimit, -180, 180);
        // Bullet treats a lower limit above the upper one as no limit at all, so swapped fields
        // are put in order.
        h->setLimit(std::min(lo, hi), std::max(lo, hi));
        return h;
    }
    auto c = std::make_unique<btConeTwistConstraint>(a, b, inA, inB);
    const float swing = radians(j.swingLimit, 0, 180);
    c->setLimit(swing, swing, radians(j.twistLimit, 0, 180));
    return c;
}

} // namespace nl::detail
