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
// How far past a ledge's edge, and from how high, the edge probe looks down for its top.
constexpr float kEdgeProbeInset = 0.02f;
constexpr float kEdgeProbeHeight = 0.05f;

float capsuleRadius(const CharacterCapsule& c) { return std::max(c.radius, 0.001f); }

float cylinderHeight(const CharacterCapsule& c) {
    return std::max(0.f, c.height - 2 * capsuleRadius(c));
}

} // namespace

CapsuleMover::CapsuleMover(BulletScene& scene, const CharacterCapsule& capsule, Vec3 centre)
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
// wall is met while walking (a level direction) and the ground while falling. A capsule on
// the ground first rises by the step offset and takes it back in the vertical pass, which
// carries it over stairs and down them.
void CapsuleMover::move(Vec3 delta, bool onGround) {
    const Vec3 level(delta.x, 0, delta.z);
    if (onGround && capsule_.stepOffset > 0 && glm::length(level) >= kMinMove &&
        tryStep(level, delta.y))
        return;
    slide(level, kMaxSweeps);
    slide(Vec3(0, delta.y, 0), kMaxSweeps);
}

// The move made from the step offset's height, then straight down. It counts when it lands
// on ground, on nothing (walking off a ledge), or on the edge of a ledge no higher than the
// step offset whose top is level (a stair: the rounded contact on its edge looks steep).
// Otherwise (a table's edge, a steep slope) it is undone, so the plain move slides off.
bool CapsuleMover::tryStep(Vec3 level, float dy) {
    const Vec3 start = centre_;
    const float feet = start.y - 0.5f * (cylinderHeight(capsule_) + 2 * capsuleRadius(capsule_));
    const size_t hitCount = hits_.size();
    const float raised = rise(capsule_.stepOffset);
    slide(level, kMaxSweeps);
    const LastSurface landing = slide(Vec3(0, dy - raised, 0), 1);
    if (landing.normalY >= minGroundNormalY_)
        return true;
    if (landing.point.y <= feet + capsule_.stepOffset && isLevelTop(landing.point, level)) {
        grounded_ = true;
        return true;
    }
    centre_ = start;
    hits_.resize(hitCount);
    grounded_ = false;
    travelled_ = 0;
    return false;
}

// Whether the surface just beyond an edge at `point`, in the walking direction, is ground.
bool CapsuleMover::isLevelTop(Vec3 point, Vec3 level) const {
    const Vec3 inward = glm::normalize(level) * kEdgeProbeInset;
    const Vec3 origin = point + inward + Vec3(0, kEdgeProbeHeight, 0);
    const std::vector<RayHit> hits =
        scene_.ray(origin, Vec3(0, -1, 0), 2 * kEdgeProbeHeight, filter_, false);
    return !hits.empty() && hits.front().normal.y >= minGroundNormalY_;
}

// Up by at most `height` metres, stopping a skin below a ceiling; nothing is reported.
float CapsuleMover::rise(float height) {
    const Vec3 top = centre_ + Vec3(0, height, 0);
    const SweepCollector hit = scene_.sweep(shape_, centre_, top, filter_);
    const float skin = std::max(capsule_.skinWidth, 0.f);
    const float up = hit.entry ? std::max(0.f, hit.m_closestHitFraction * height - skin) : height;
    centre_.y += up;
    return up;
}

CapsuleMover::LastSurface CapsuleMover::slide(Vec3 delta, int sweeps) {
    LastSurface last;
    const float total = glm::length(delta);
    if (total < kMinMove)
        return last;
    const Vec3 moveDirection = delta / total;
    Vec3 remaining = delta;
    for (int i = 0; i < sweeps; ++i) {
        const float length = glm::length(remaining);
        if (length < kMinMove)
            return last;
        const Vec3 dir = remaining / length;
        float advance = length;
        const SweepCollector hit = sweepAhead(dir, length, advance);
        centre_ += dir * advance;
        travelled_ += advance;
        if (!hit.entry)
            return last;
        recordHit(hit, moveDirection, travelled_);
        last = {hit.normal.y, hit.point};
        remaining = dir * (length - advance);
        remaining -= hit.normal * glm::dot(remaining, hit.normal);
        // Only ground lifts the capsule; sliding up a wall or a ledge's edge would let it
        // climb anything (the step offset does the climbing).
        if (hit.normal.y < minGroundNormalY_)
            remaining.y = std::min(remaining.y, 0.f);
    }
    return last;
}

// Sweeps a skin further than the move, so a move ending just short of a surface still keeps
// its skin from it. `advance` becomes how far the capsule may go (at most `length`); the hit
// is returned only when the surface stops the move.
SweepCollector CapsuleMover::sweepAhead(Vec3 dir, float length, float& advance) const {
    const float skin = std::max(capsule_.skinWidth, 0.f);
    const float reach = length + skin / kMinApproachCos;
    SweepCollector hit = scene_.sweep(shape_, centre_, centre_ + dir * reach, filter_);
    advance = length;
    if (!hit.entry)
        return hit;
    const float approach = std::max(-glm::dot(dir, hit.normal), kMinApproachCos);
    const float free = hit.m_closestHitFraction * reach - skin / approach;
    if (free >= length) {
        hit.entry = nullptr;
        return hit;
    }
    advance = std::max(0.f, free);
    return hit;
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
