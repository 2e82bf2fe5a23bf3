#pragma once
// Private to the physics library: one Bullet collision object and what it stands for, plus
// conversions between our math types and Bullet's. Never included by a public header.
#include "platform/core/MathTypes.h"
#include "platform/core/ObjectTable.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace nl {
class CharacterCapsule;
class Collider;
class Component;
class PhysicsBody;
class SceneObject;
} // namespace nl

namespace nl::detail {

/// What a Bullet object is: a body (compound of its volumes), a lone solid volume (static
/// geometry, moved only by teleport), a trigger, or a character capsule.
enum class EntryKind { Body, Static, Trigger, Capsule };

/// One registered volume (a Collider or a CharacterCapsule) inside an entry.
struct PartInfo {
    uint64_t serial = 0;                  // identity while live; a new one each time it goes live
    Component* component = nullptr;       // the Collider or CharacterCapsule
    Collider* collider = nullptr;         // null for a capsule
    CharacterCapsule* capsule = nullptr;  // null for a collider
    SceneObject* object = nullptr;        // the part's own object (layer, tag, events)
    ObjectId objectId;                    // the same object, stale-safe for later events
};

/// One Bullet collision object and the components it stands for.
struct Entry {
    uint64_t serial = 0;       // the body's or the lone part's serial: identity in event diffs
    EntryKind kind = EntryKind::Static; // what it stands for
    uint32_t group = 0;        // owner object's slot: entries of one group never touch
    SceneObject* object = nullptr; // owner object for a body, the part's object otherwise
    ObjectId objectId;             // the same object, stale-safe for later events
    PhysicsBody* body = nullptr;   // Body entries only
    std::vector<PartInfo> parts; // a lone part, or a body's compound children in child order
    std::vector<std::unique_ptr<btCollisionShape>> shapes; // owned; a compound comes last
    std::unique_ptr<btCollisionObject> object3d;           // a btRigidBody for Body entries
    Vec3 lastPosition{0};          // the object's world placement when last given to Bullet
    Quat lastRotation{1, 0, 0, 0};
    bool placed = false;           // false until first placed
    uint64_t checkedAt = 0;        // SceneObject::placementClock() when the placement was last compared
    // Body settings as last given to Bullet, to notice gameplay's changes.
    float appliedMass = 0;
    bool appliedKinematic = false;
    bool appliedGravity = false;
    bool appliedFreeze = false;
    bool appliedDetect = true; // capsule entries: detectCollisions as applied
    bool onBody = false;       // a trigger that moves with a body (it may touch static geometry)

    /// The Bullet body of a Body entry, null for the others.
    btRigidBody* rigid() const { return btRigidBody::upcast(object3d.get()); }
    /// The part behind a Bullet child index (a compound's child; -1 or no compound: the first).
    const PartInfo* partAt(int childIndex) const;
    /// True for a body the simulation moves (not kinematic).
    bool isDynamic() const;
};

/// True when no component is infinite or NaN.
inline bool isFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// The entry a Bullet object belongs to, or null.
inline Entry* entryOf(const btCollisionObject* o) {
    return o ? static_cast<Entry*>(o->getUserPointer()) : nullptr;
}

/// Conversions between our vectors and quaternions and Bullet's (same units).
inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
/// Bullet vector to ours.
inline Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
/// Our quaternion (w, x, y, z) to Bullet's (x, y, z, w).
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
/// Bullet quaternion to ours.
inline Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

/// Broadphase groups: which kinds of entries the dynamics pair up.
enum FilterGroup : int {
    kStaticGroup = 1,
    kDynamicGroup = 2,
    kKinematicGroup = 4,
    kTriggerGroup = 8,
    kCapsuleGroup = 16,
};

/// The shape of a volume at its object's world scale (boxes, spheres, capsules).
std::unique_ptr<btCollisionShape> makeShape(const Component& part);
/// The volume's placement relative to its object: its centre, scaled (capsules: unscaled and
/// always upright, so the rotation part is left to the caller).
Vec3 partCenterOffset(const Component& part);
/// The volume's world placement.
btTransform partWorldTransform(const Component& part);
/// True for a volume that only reports overlaps.
bool isTriggerPart(const Component& part);

} // namespace nl::detail
