#pragma once
// The player's character capsule: an upright capsule moved by gameplay with sweep-and-slide.
// It is solid for bodies, rays and triggers while live; it never turns with its object.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/physics/PhysicsTypes.h"

#include <vector>

namespace nl {

class CharacterCapsule : public Component {
public:
    /// Metres (> 0).
    float radius = 0.5f;
    /// Total height including both caps, metres (>= 2 * radius).
    float height = 2.0f;
    /// Offset of the capsule's centre from the object's position, object space, metres.
    Vec3 center{0};
    /// Steepest surface, in degrees from level (0..90), that counts as ground.
    float slopeLimit = 45;
    /// Gap kept between the capsule and what it touches, metres (small, > 0).
    float skinWidth = 0.02f;
    /// Highest ledge climbed while walking on the ground, metres (0 turns climbing off).
    float stepOffset = 0.3f;
    /// When false the capsule moves freely through everything and nothing touches it.
    bool detectCollisions = true;

    /// Scene fields: radius, height, center, slopeLimit, skinWidth, stepOffset, detectCollisions.
    void reflect(Reflector& r) override;

    /// Moves the object by `delta` metres (world space), sliding along what it meets; does
    /// nothing unless live. Calls every CapsuleHitReceiver on the object at the end.
    void move(Vec3 delta);
    /// True when the last move touched ground within the slope limit.
    bool isGrounded() const { return grounded_; }
    /// World velocity of the last move, metres per second of game time (zero if time stood).
    Vec3 velocity() const { return velocity_; }
    /// Every volume hit during the last move, in hit order.
    const std::vector<CapsuleHit>& lastHits() const { return hits_; }

protected:
    /// Becomes solid for bodies, rays and triggers.
    void onEnable() override;
    /// Leaves the world; grounded and velocity read as false and zero.
    void onDisable() override;

private:
    void deliverHits();

    bool grounded_ = false;
    Vec3 velocity_{0};
    std::vector<CapsuleHit> hits_;
};

} // namespace nl
