#include "platform/navigation/NavObstacles.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavObstacle.h"

#include <cmath>

namespace nl {
namespace {

// Each request may touch up to 8 tiles and the cache queues at most 64 tile rebuilds.
constexpr int kRequestsPerBatch = 64 / DT_MAX_TOUCHED_TILES;
// Tile rebuilds per fixed step: a door carves within a few steps without stalling one.
constexpr int kRebuildsPerStep = 4;
constexpr float kMoved = 1e-4f;

bool nearVec(Vec3 a, Vec3 b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(kMoved)));
}

} // namespace

bool NavObstacles::Box::near(const Box& o) const {
    return nearVec(center, o.center) && nearVec(half, o.half) && std::abs(yaw - o.yaw) <= kMoved;
}

NavObstacles::NavObstacles(const NavMeshSettings& settings, Log& log)
    : settings_(settings), log_(log) {}

void NavObstacles::attach(NavMeshData* data) {
    data_ = data;
    for (Slot& s : slots_) {
        s.ref = 0;
        s.submitted.reset();
    }
    removals_.clear();
    idle_ = true;
    changing_ = false;
}

NavHandle NavObstacles::add(NavObstacle& obstacle) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = (uint32_t)slots_.size();
        slots_.emplace_back();
    }
    slots_[index].obstacle = &obstacle;
    return {index, slots_[index].generation};
}

void NavObstacles::remove(NavHandle h) {
    if (h.index >= slots_.size() || slots_[h.index].generation != h.generation ||
        !slots_[h.index].obstacle)
        return;
    Slot& s = slots_[h.index];
    if (s.ref)
        removals_.push_back(s.ref);
    const uint32_t next = s.generation + 1 == 0 ? 1 : s.generation + 1;
    s = Slot{};
    s.generation = next;
    free_.push_back(h.index);
}

// The box in the world, widened by the agent radius so bodies keep clear of it, and reaching
// a step below its bottom so a door leaf hanging above the floor still cuts the floor.
NavObstacles::Box NavObstacles::placement(const NavObstacle& obstacle) const {
    const SceneObject& object = obstacle.object();
    Box b;
    b.center = object.transformPoint(obstacle.center);
    b.half = glm::abs(obstacle.size * object.lossyScale()) * 0.5f;
    b.half += Vec3(settings_.agentRadius, settings_.agentMaxClimb * 0.5f, settings_.agentRadius);
    b.center.y -= settings_.agentMaxClimb * 0.5f;
    const Vec3 f = object.forward();
    b.yaw = (std::abs(f.x) + std::abs(f.z) > 1e-6f) ? std::atan2(f.x, f.z) : 0.f;
    return b;
}

// Why the cache must not take `box`, or null. An obstacle touching no tile would never be
// released by the cache, and the cache visits every tile cell under one, in int: an absurd
// size would stall the game and a place far off the grid overflow the cell numbers.
const char* NavObstacles::refusal(const Box& box) const {
    const float r = 1.41f * std::max(box.half.x, box.half.z);
    const bool finite = std::isfinite(box.center.x) && std::isfinite(box.center.y) &&
                        std::isfinite(box.center.z) && std::isfinite(box.yaw);
    if (!finite || !(2 * std::max(r, box.half.y) <= kMaxNavBoxExtent))
        return "is not finite or wider than 10000 m";
    const Vec3 lo = box.center - Vec3(r, box.half.y, r), hi = box.center + Vec3(r, box.half.y, r);
    dtCompressedTileRef tiles[DT_MAX_TOUCHED_TILES];
    int n = 0;
    if (data_->overGrid(lo, hi))
        data_->cache().queryTiles(dt(lo), dt(hi), tiles, &n, DT_MAX_TOUCHED_TILES);
    return n > 0 ? nullptr : "lies outside the navigation mesh";
}

bool NavObstacles::submitSlot(Slot& s, int& budget) {
    const Box want = placement(*s.obstacle);
    if (s.submitted && s.submitted->near(want))
        return true;
    if (s.ref) {
        if (dtStatusFailed(data_->cache().removeObstacle(s.ref)))
            return false;
        s.ref = 0;
        --budget;
        changing_ = true;
    }
    s.submitted = want;
    if (budget <= 0) {
        s.submitted.reset();
        return false;
    }
    if (const char* why = refusal(want)) {
        if (!s.refused)
            log_.warning("navigation: NavObstacle on '" + s.obstacle->object().path() + "' " +
                         why + "; ignored until it moves");
        s.refused = true;
        return true;
    }
    s.refused = false;
    const dtStatus st =
        data_->cache().addBoxObstacle(dt(want.center), dt(want.half), want.yaw, &s.ref);
    if (dtStatusFailed(st)) {
        s.ref = 0;
        s.submitted.reset();
        if ((st & DT_OUT_OF_MEMORY) && !warnedFull_)
            log_.warning("navigation: more than " + std::to_string(settings_.maxObstacles) +
                         " obstacles; the others wait");
        warnedFull_ = true;
        return false;
    }
    --budget;
    changing_ = true;
    return true;
}

void NavObstacles::submit() {
    int budget = kRequestsPerBatch;
    while (!removals_.empty() && budget > 0) {
        if (dtStatusFailed(data_->cache().removeObstacle(removals_.back())))
            return;
        removals_.pop_back();
        --budget;
        changing_ = true;
    }
    for (Slot& s : slots_)
        if (s.obstacle && (budget <= 0 || !submitSlot(s, budget)))
            return;
}

bool NavObstacles::step() {
    if (!data_)
        return false;
    if (idle_)
        submit();
    for (int i = 0; i < kRebuildsPerStep; ++i) {
        data_->cache().update(0, &data_->mesh(), &idle_);
        if (idle_)
            break;
    }
    if (!idle_ || !changing_)
        return false;
    changing_ = false;
    return true;
}

bool NavObstacles::upToDate() const {
    if (!data_ || !idle_ || !removals_.empty())
        return !data_;
    for (const Slot& s : slots_) {
        if (!s.obstacle)
            continue;
        const Box now = placement(*s.obstacle);
        // One refused where it is now has nothing to carve (it may not even compare as near).
        if (!(s.submitted && s.submitted->near(now)) && !(s.refused && refusal(now)))
            return false;
    }
    return true;
}

} // namespace nl
