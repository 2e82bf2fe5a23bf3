#include "bot/Walker.h"

#include "bot/Fingers.h"
#include "game/player/CharacterControl.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavMeshSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace nl {
namespace {

float flatDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

// Corners closer than this count as passed.
constexpr float kCornerReach = 0.35f;
// Facing within this many degrees, the stick pushes forward; beyond it the bot turns in place.
constexpr float kWalkCone = 35;
// How far from a spot to avoid the walk keeps: a board's half-diagonal and the body's radius.
constexpr float kAvoidReach = 0.9f;
// Frames without moving before the stick is pressed again.
constexpr int kRepress = 10;
// Metres the body must get from where it was for the walk to count as getting on.
constexpr float kProgress = 0.25f;

// The point of segment a-b nearest to p, all flattened.
Vec3 nearestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec2 ab(b.x - a.x, b.z - a.z), ap(p.x - a.x, p.z - a.z);
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 1e-6f ? std::clamp(glm::dot(ap, ab) / len2, 0.f, 1.f) : 0.f;
    return Vec3(a.x + t * ab.x, a.y, a.z + t * ab.y);
}

} // namespace

float headingError(Vec3 forward, Vec3 towards) {
    const float have = std::atan2(forward.x, forward.z);
    const float want = std::atan2(towards.x, towards.z);
    float d = glm::degrees(want - have);
    while (d > 180)
        d -= 360;
    while (d < -180)
        d += 360;
    return d;
}

void Walker::walkTo(Vec3 goal, float tolerance) {
    goal_ = goal;
    tolerance_ = tolerance;
    arrived_ = false;
    straight_ = false;
    stillFor_ = 0;
    path_.clear();
    next_ = 0;
}

void Walker::walkStraight(Vec3 goal, float tolerance) {
    walkTo(goal, tolerance);
    straight_ = true;
}

void Walker::plan(const WalkerView& view) {
    if (straight_) {
        path_ = {view.player->position(), goal_};
        next_ = 1;
        stuckFor_ = 0;
        return;
    }
    path_ = view.nav->findPath(view.player->position(), goal_);
    // A goal inside furniture is reached at the nearest place a body can stand.
    if (!path_.empty())
        goal_ = path_.back();
    stepRound(view);
    next_ = path_.size() > 1 ? 1 : 0;
    stuckFor_ = 0;
}

// A leg that passes over a spot to avoid gets two corners beside it, on whichever side the floor
// has room; where neither has, the walk goes over it.
void Walker::stepRound(const WalkerView& view) {
    if (!view.avoid)
        return;
    for (const Vec3 spot : *view.avoid)
        for (size_t i = 0; i + 1 < path_.size(); ++i) {
            const Vec3 a = path_[i], b = path_[i + 1];
            const Vec3 near = nearestOnSegment(spot, a, b);
            if (flatDistance(near, spot) >= kAvoidReach || flatDistance(spot, a) < kAvoidReach ||
                flatDistance(spot, b) < kAvoidReach)
                continue;
            const Vec2 along = glm::normalize(Vec2(b.x - a.x, b.z - a.z));
            for (const float side : {1.f, -1.f}) {
                const Vec2 across = side * Vec2(-along.y, along.x) * (kAvoidReach + 0.1f);
                const Vec3 before(spot.x + across.x - along.x * kAvoidReach, a.y,
                                  spot.z + across.y - along.y * kAvoidReach);
                const Vec3 after(spot.x + across.x + along.x * kAvoidReach, a.y,
                                 spot.z + across.y + along.y * kAvoidReach);
                const auto p = view.nav->samplePosition(before, 0.05f),
                           q = view.nav->samplePosition(after, 0.05f);
                if (p && q) {
                    path_.insert(path_.begin() + static_cast<long>(i) + 1, {*p, *q});
                    break;
                }
            }
        }
}

bool Walker::step(const WalkerView& view, Fingers& fingers) {
    const Vec3 at = view.player->position();
    if (arrived_ || flatDistance(at, goal_) <= tolerance_) {
        arrived_ = true;
        fingers.stick(*view.stick, Vec2(0));
        fingers.look(*view.lookArea, Vec2(0));
        return true;
    }
    // Replan now and then when the body has not moved: a door swung shut, an enemy in the way.
    stuckFor_ = flatDistance(at, lastPosition_) < 0.01f ? stuckFor_ + 1 : 0;
    // Jostling on the spot is no progress either.
    if (flatDistance(at, anchor_) > kProgress) {
        anchor_ = at;
        stillFor_ = 0;
    } else {
        ++stillFor_;
    }
    lastPosition_ = at;
    // The game lets go of a held stick when it hands control back (a new morning, out of hiding):
    // a thumb that no longer moves a body free to move is lifted and put down again.
    const CharacterControl* body = view.player->get<CharacterControl>();
    if (stuckFor_ == kRepress && body && body->canMove) {
        fingers.stick(*view.stick, Vec2(0));
        return true;
    }
    if (path_.empty() || stuckFor_ > 45) {
        if (stuckFor_ > 45)
            sidestepFor_ =
                30; // something the floor plan does not know is in the way: step round it
        plan(view);
    }
    if (path_.empty())
        return false;
    if (sidestepFor_ > 0) {
        --sidestepFor_;
        fingers.look(*view.lookArea, Vec2(0));
        fingers.stick(*view.stick, Vec2((sides_ & 1) ? 1.f : -1.f, -0.3f));
        if (sidestepFor_ == 0)
            ++sides_;
        return true;
    }
    while (next_ + 1 < path_.size() && flatDistance(at, path_[next_]) < kCornerReach)
        ++next_;
    const Vec3 target = next_ < path_.size() ? path_[next_] : goal_;
    const float error = headingError(view.player->forward(), target - at);
    const float drag = Fingers::dragFor(error, view.lookSpeed);
    fingers.look(*view.lookArea, Vec2(std::abs(error) < 1 ? 0 : drag, 0));
    const bool facing = std::abs(error) < kWalkCone;
    fingers.stick(*view.stick, facing ? Vec2(0, 1) : Vec2(0));
    return true;
}

} // namespace nl
