#pragma once
// A physics body: makes the volumes on its object (and on its children) one moving thing.
// Dynamic bodies are moved by the simulation and write their placement back to the object;
// kinematic bodies follow their object and push dynamic bodies out of the way.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace nl {

namespace detail {
struct Entry;
class BulletJoints;
class BulletScene;
} // namespace detail

class PhysicsBody : public Component {
public:
    /// Kilograms (> 0; values at or below 0 are treated as 0.001).
    float mass = 1;
    /// A kinematic body follows its object's placement and ignores forces, velocity and gravity.
    bool isKinematic = false;
    /// Whether the scene's gravity pulls this body.
    bool useGravity = true;
    /// Keeps the body from turning (enemies and other upright bodies).
    bool freezeRotation = false;

    /// Scene fields: mass, isKinematic, useGravity, freezeRotation.
    void reflect(Reflector& r) override;

    /// Linear velocity in metres per second (a kinematic body reports its follow velocity).
    Vec3 velocity() const;
    /// Sets the linear velocity at once, waking the body; ignored while kinematic or when not
    /// finite (as are forces and impulses that are not finite).
    void setVelocity(Vec3 v);
    /// Angular velocity in radians per second about world axes.
    Vec3 angularVelocity() const;
    /// Sets the angular velocity at once, waking the body; ignored while kinematic.
    void setAngularVelocity(Vec3 w);
    /// A force in newtons acting for the next physics step only: velocity change F * step / mass.
    void addForce(Vec3 force);
    /// An impulse in newton-seconds applied at the next physics step: velocity change J / mass.
    void addImpulse(Vec3 impulse);
    /// True while the simulation has put the body to sleep (it rests).
    bool isSleeping() const;
    /// Wakes a sleeping body.
    void wakeUp();

protected:
    /// Joins the scene's physics (built at the next step or query).
    void onEnable() override;
    /// Leaves it at once; velocity is kept for the next time it goes live.
    void onDisable() override;

private:
    friend class detail::BulletScene;
    friend class detail::BulletJoints;
    detail::Entry* entry_ = nullptr;
    // Kept while the body is not in the world, so switching it off and on keeps its motion.
    Vec3 velocity_{0};
    Vec3 angularVelocity_{0};
    Vec3 pendingForce_{0};
    Vec3 pendingImpulse_{0};
};

} // namespace nl
