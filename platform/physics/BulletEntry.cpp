/*
 * Translates collider and character components into Bullet shapes and world transforms, and maps
 * Bullet's child indices back to the parts of an entry. Shape, centre offset and placement each
 * pick their rule by the component's concrete type, so a new kind of volume has to be handled
 * consistently in all of them.
 */
#include "platform/physics/BulletEntry.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/CharacterCapsule.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsBody.h"

#include <algorithm>

namespace nl::detail {
namespace {

constexpr float kMinSize = 0.001f;
constexpr float kBoxMargin = 0.04f;

Vec3 absScale(const Component& part) { return glm::abs(part.object().lossyScale()); }

// Sizes are made positive and kept above a minimum, so a zero or mirrored scale still yields a
// valid box. A side with half extent 0.02 gets a margin of 0.01 instead of 0.04.
std::unique_ptr<btCollisionShape> makeBox(const BoxCollider& box) {
    const Vec3 half = glm::max(glm::abs(box.size) * absScale(box) * 0.5f, Vec3(kMinSize));
    auto shape = std::make_unique<btBoxShape>(toBt(half));
    // Bullet keeps the margin inside the box; a margin larger than a thin side would bulge it.
    shape->setMargin(std::min(kBoxMargin, std::min({half.x, half.y, half.z}) * 0.5f));
    return shape;
}

// Bullet's capsule height excludes the caps: a total height of 1.8 with radius 0.3 passes 1.2. A
// height below twice the radius gives a sphere.
std::unique_ptr<btCollisionShape> makeCapsule(float radius, float height) {
    radius = std::max(radius, kMinSize);
    return std::make_unique<btCapsuleShape>(radius, std::max(0.f, height - 2 * radius));
}

} // namespace

std::unique_ptr<btCollisionShape> makeShape(const Component& part) {
    const Vec3 s = absScale(part);
    if (auto* box = dynamic_cast<const BoxCollider*>(&part))
        return makeBox(*box);
    // Spheres cannot stretch, so the largest axis scale decides: radius 0.5 at scale (1, 2, 1)
    // becomes 1.
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&part))
        return std::make_unique<btSphereShape>(
            std::max(sphere->radius * std::max({s.x, s.y, s.z}), kMinSize));
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&part))
        return makeCapsule(capsule->radius * std::max(s.x, s.z), capsule->height * s.y);
    if (auto* character = dynamic_cast<const CharacterCapsule*>(&part))
        return makeCapsule(character->radius, character->height);
    return nullptr;
}

Vec3 partCenterOffset(const Component& part) {
    if (auto* character = dynamic_cast<const CharacterCapsule*>(&part))
        return character->center;
    // The scale keeps its sign here, unlike in makeShape, so a mirrored object mirrors its
    // collider's centre too.
    if (auto* collider = dynamic_cast<const Collider*>(&part))
        return collider->center * part.object().lossyScale();
    return Vec3(0);
}

btTransform partWorldTransform(const Component& part) {
    const SceneObject& o = part.object();
    const Quat rotation = o.rotation();
    const Vec3 origin = o.position() + rotation * partCenterOffset(part);
    if (dynamic_cast<const CharacterCapsule*>(&part))
        return btTransform(btQuaternion::getIdentity(), toBt(origin));
    return btTransform(toBt(rotation), toBt(origin));
}

bool isTriggerPart(const Component& part) {
    auto* collider = dynamic_cast<const Collider*>(&part);
    return collider && collider->isTrigger;
}

const PartInfo* Entry::partAt(int childIndex) const {
    if (parts.empty())
        return nullptr;
    // Entries other than bodies hold a lone part, so the index is ignored for them.
    if (kind != EntryKind::Body || childIndex < 0)
        return &parts.front();
    if (childIndex >= static_cast<int>(parts.size()))
        return nullptr;
    return &parts[childIndex];
}

// Uses the kinematic flag last given to Bullet, so a newer change on the component does not count
// until it is applied.
bool Entry::isDynamic() const { return kind == EntryKind::Body && !appliedKinematic; }

} // namespace nl::detail
