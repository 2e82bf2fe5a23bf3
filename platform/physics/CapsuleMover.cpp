#include "platform/physics/CapsuleMover.h"

#include "platform/physics/CharacterCapsule.h"

#include <algorithm>
#include <cmath>

namespace nl::detail {
namespace {

constexpr int kMaxSweeps = 4;
constexpr int kMaxRecoveryPasses = 4;
constexpr float kMinMove = 1e-6f;
// A grazing hit backs off by skin / cos(angle); the cosine is floored so that stays bounded.
constexpr float kMinApproachCos = 0.1f;

float capsuleRadius(const CharacterCapsule& c) { return std::max(c.radius, 0.001f); }

float cylinderHeight(const CharacterCapsule& c) {
    return std::max(0.f, c.height - 2 * capsuleRadius(c));
}

} // namespace

CapsuleMover::CapsuleMover(const BulletScene& scene, const CharacterCapsule& capsule, Vec3 centre)
    : scene_(scene), capsule_(capsule), shape_(capsuleRadius(capsule), cylinderHeight(capsule)),
      centre_(centre),
      minGroundNormalY_(std::cos(glm::radians(std::clamp(capsule.slopeLimit, 0.f, 90.f)))) {
    filter_.skipGroup = scene.groupOf(capsule);
    filter_.hitTriggers = false;
}

void CapsuleMover::recover() {
    btCollisionObject probe;
    probe.setCollisionShape(&shape_);
    for (int pass = 0; pass < kMaxRecoveryPasses; ++pass) {
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(centre_)));
        Vec3 push(0);
        for (const ProbeContact& c : scene_.contactsOf(probe, filter_)) {
            if (c.part->capsule)
                continue; // two capsules never shove each other
            const float need = c.depth - glm::dot(push, c.normal);
            if (need > 0)
                push += c.normal * need;
        }
        if (glm::length(push) < kMinMove)
            return;
        centre_ += push;
    }
}

// The horizontal part goes first and the vertical part after it, each as its own pass, so a
// wall is met while walking (a level direction) and the ground while falling.
void CapsuleMover::move(Vec3 delta) {
    slide(Vec3(delta.x, 0, delta.z));
    slide(Vec3(0, delta.y, 0));
}

void CapsuleMover::slide(Vec3 delta) {
    const float total = glm::length(delta);
    if (total < kMinMove)
        return;
    const Vec3 moveDirection = delta / total;
    const float skin = std::max(capsule_.skinWidth, 0.f);
    Vec3 remaining = delta;
    for (int i = 0; i < kMaxSweeps; ++i) {
        const float length = glm::length(remaining);
        if (length < kMinMove)
            return;
        const SweepCollector hit = scene_.sweep(shape_, centre_, centre_ + remaining, filter_);
        if (!hit.entry) {
            centre_ += remaining;
            travelled_ += length;
            return;
        }
        const Vec3 dir = remaining / length;
        const float approach = std::max(-glm::dot(dir, hit.normal), kMinApproachCos);
        const float advance = std::max(0.f, hit.m_closestHitFraction * length - skin / approach);
        centre_ += dir * advance;
        travelled_ += advance;
        recordHit(hit, moveDirection, travelled_);
        remaining = dir * (length - advance);
        remaining -= hit.normal * glm::dot(remaining, hit.normal);
    }
}

void CapsuleMover::recordHit(const SweepCollector& hit, Vec3 moveDirection, float travelled) {
    if (hit.normal.y >= minGroundNormalY_)
        grounded_ = true;
    CapsuleHit h;
    h.object = hit.part->object;
    h.collider = hit.part->collider;
    h.body = hit.entry->kind == EntryKind::Body ? hit.entry->body : nullptr;
    h.point = hit.point;
    h.normal = hit.normal;
    h.moveDirection = moveDirection;
    h.moveLength = travelled;
    hits_.push_back(h);
}

} // namespace nl::detail
