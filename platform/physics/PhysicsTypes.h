#pragma once
// Plain result types of the physics service: ray hits, capsule hits, layer masks.
#include "platform/core/MathTypes.h"

#include <initializer_list>

namespace nl {

class Collider;
class PhysicsBody;
class SceneObject;

/// Layer 2 ("ignore raycast") is left out of the default ray-cast layers.
inline constexpr LayerMask kDefaultRaycastLayers{~(1u << 2)};

/// The mask holding exactly `layers` (each 0..31; others are ignored).
LayerMask layerMaskOf(std::initializer_list<int> layers);

/// Whether one query hits trigger volumes.
enum class TriggerQuery {
    UseGlobal, ///< follow the scene-wide "queries hit triggers" switch
    Ignore,    ///< triggers never stop this query
    Collide,   ///< triggers stop this query
};

/// The first (or one) thing a ray met.
struct RayHit {
    /// The object carrying the volume hit (its layer and tag are the ones that count).
    SceneObject* object = nullptr;
    /// The volume hit; null when it was a character capsule.
    Collider* collider = nullptr;
    /// The physics body the volume belongs to, or null for static geometry.
    PhysicsBody* body = nullptr;
    /// World point of the hit, metres.
    Vec3 point{0};
    /// Unit surface normal at the hit, world space.
    Vec3 normal{0};
    /// Metres from the ray's origin, 0..length.
    float distance = 0;
};

/// One volume a character capsule ran into during a move.
struct CapsuleHit {
    /// The object carrying the volume hit.
    SceneObject* object = nullptr;
    /// The volume hit; null when it was another character capsule.
    Collider* collider = nullptr;
    /// The physics body of what was hit, or null for static geometry.
    PhysicsBody* body = nullptr;
    /// World point of contact, metres.
    Vec3 point{0};
    /// Unit surface normal at the contact, pointing towards the capsule.
    Vec3 normal{0};
    /// Unit direction of the pass that ran into it: a move is made as its level part, then
    /// its vertical part, so walking into a wall gives a level direction.
    Vec3 moveDirection{0};
    /// Metres the capsule had travelled in this move when it hit.
    float moveLength = 0;
};

/// Implemented by behaviours on a capsule's object that want to hear what the capsule hit.
class CapsuleHitReceiver {
public:
    /// Receivers are behaviours; nothing is owned through this interface.
    virtual ~CapsuleHitReceiver() = default;
    /// Called at the end of CharacterCapsule::move, once per hit, in hit order.
    virtual void onCapsuleHit(const CapsuleHit& hit) = 0;
};

} // namespace nl
