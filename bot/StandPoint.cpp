#include "bot/StandPoint.h"

#include "platform/core/SceneObject.h"
#include "platform/navigation/NavMeshSystem.h"
#include "platform/physics/PhysicsWorld.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace nl {
namespace {

constexpr float kEyeHeight = 1.6f;
constexpr int kDirections = 16;
// The look probes skip layer 8 (the enemies' door sensors); so does this check.
constexpr LayerMask kSight{~(1u << 8)};

bool partOf(const SceneObject* hit, const SceneObject& target) {
    for (const SceneObject* o = hit; o; o = o->parent())
        if (o == &target)
            return true;
    for (const SceneObject* o = target.parent(); o; o = o->parent())
        if (o == hit)
            return true;
    return false;
}

bool inView(const PhysicsWorld& physics, Vec3 stand, const SceneObject& target) {
    const Vec3 eye = stand + Vec3(0, kEyeHeight, 0);
    const Vec3 towards = target.position() - eye;
    const float length = glm::length(towards);
    const auto hit = physics.raycast(eye, towards, length + 0.2f, kSight, TriggerQuery::Ignore);
    // What covers the thing closely counts as the thing: a door's lock, the lid of a box.
    return hit && (partOf(hit->object, target) || glm::distance(hit->point, target.position()) < 0.35f);
}

// Nothing the walkable floor does not know about (a lowered car, a dropped board) fills the spot.
bool roomToStand(const PhysicsWorld& physics, Vec3 stand) {
    for (float height : {0.5f, 1.2f})
        for (const SceneObject* o : physics.overlapSphere(stand + Vec3(0, height, 0), 0.3f, kSight, TriggerQuery::Ignore))
            if (o->name() != "Player")
                return false;
    return true;
}

} // namespace

std::optional<Vec3> standPoint(const NavMeshSystem& nav, const PhysicsWorld& physics, Vec3 from,
                               const SceneObject& target, float reach) {
    const Vec3 centre = target.position();
    std::optional<Vec3> best;
    float bestWalk = 0;
    for (float radius : {0.7f, 1.1f, 1.5f}) {
        for (int i = 0; i < kDirections; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / kDirections;
            const auto p = nav.samplePosition(centre + Vec3(std::cos(a) * radius, -centre.y, std::sin(a) * radius), 0.25f);
            if (!p || glm::length(Vec2(p->x - centre.x, p->z - centre.z)) > reach || !roomToStand(physics, *p) ||
                !inView(physics, *p, target))
                continue;
            const float walk = nav.pathLength(from, *p);
            if (walk >= 0 && (!best || walk < bestWalk)) {
                best = p;
                bestWalk = walk;
            }
        }
        if (best)
            return best; // the closest ring that offers a place wins: nearer is better for the rays
    }
    return best;
}

} // namespace nl
