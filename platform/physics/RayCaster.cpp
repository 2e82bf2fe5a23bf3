/*
 * Solves ray entry into boxes, spheres and capsules directly, and walks Bullet's broadphase trees
 * to find what to try. cast() hands each leaf whose bounds the ray crosses to process(), which
 * splits compounds into parts; test() moves the ray into a part's space, calls rayShape and turns
 * an accepted entry into a world-space RayHit. In nearest mode each hit shortens m_lambda_max,
 * which the walk reads. cast() resets neither that nor hits, so use one RayCaster per ray.
 */
#include "platform/physics/RayCaster.h"

#include <algorithm>
#include <cmath>

namespace nl::detail {
namespace {

std::optional<ShapeHit> raySphere(btVector3 origin, const btVector3& dir, float radius,
                                  float maxDistance, btVector3 centre = btVector3(0, 0, 0)) {
    origin -= centre;
    // Solves t^2 + 2bt + c = 0, which needs a unit dir. Origin (0, 0, -5), dir +z, radius 1: b =
    // -5, c = 24, disc = 1, so t = 4 and the normal is (0, 0, -1).
    const float b = origin.dot(dir);
    const float c = origin.length2() - radius * radius;
    const float disc = b * b - c;
    if (c <= 0 || disc < 0)
        return std::nullopt; // starts inside, or misses
    const float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance)
        return std::nullopt;
    return ShapeHit{t, (origin + dir * t) / radius};
}

std::optional<ShapeHit> rayBox(const btVector3& origin, const btVector3& dir,
                               const btVector3& half, float maxDistance) {
    // The ray is inside the box from its latest entry into a slab to its earliest exit; axis
    // remembers the slab entered last, whose face gives the normal. Half (1, 1, 1), origin (-3, 0,
    // 0), dir +x: enter = 2, leave = 4, normal (-1, 0, 0).
    float enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // Parallel to these two faces: dividing by dir[i] would be meaningless, so the ray either
        // misses outright or this axis sets no limit.
        if (std::abs(dir[i]) < 1e-12f) {
            if (std::abs(origin[i]) > half[i])
                return std::nullopt;
            continue;
        }
        float t0 = (-half[i] - origin[i]) / dir[i];
        float t1 = (half[i] - origin[i]) / dir[i];
        if (t0 > t1)
            std::swap(t0, t1);
        if (t0 > enter)
            enter = t0, axis = i;
        leave = std::min(leave, t1);
    }
    if (axis < 0 || enter > leave || enter < 0 || enter > maxDistance)
        return std::nullopt; // misses, starts inside, or too far
    btVector3 normal(0, 0, 0);
    normal[axis] = dir[axis] < 0 ? 1.f : -1.f;
    return ShapeHit{enter, normal};
}

// The capsule is the union of its cylinder and two end spheres, all inside it: the ray enters
// it at the nearest entry into any of the three.
std::optional<ShapeHit> rayCapsule(const btVector3& origin, const btVector3& dir,
                                   const btCapsuleShape& capsule, float maxDistance) {
    const float r = capsule.getRadius(), half = capsule.getHalfHeight();
    // Nearest point to the origin on the core segment along local y. This test must come first: a
    // ray starting in the cylinder could still enter an end sphere and report a false hit.
    const float axial = std::clamp(origin.y(), -half, half);
    if ((origin - btVector3(0, axial, 0)).length2() <= r * r)
        return std::nullopt; // starts inside
    std::optional<ShapeHit> best;
    auto keep = [&](std::optional<ShapeHit> h) {
        if (h && (!best || h->distance < best->distance))
            best = h;
    };
    keep(raySphere(origin, dir, r, maxDistance, btVector3(0, half, 0)));
    keep(raySphere(origin, dir, r, maxDistance, btVector3(0, -half, 0)));
    // Entry into an endless cylinder about y, using x and z only, so a is not 1 and has to be
    // divided out. Rays almost parallel to y are left to the end spheres.
    const float a = dir.x() * dir.x() + dir.z() * dir.z();
    const float b = origin.x() * dir.x() + origin.z() * dir.z();
    const float c = origin.x() * origin.x() + origin.z() * origin.z() - r * r;
    const float disc = b * b - a * c;
    if (a > 1e-12f && disc >= 0) {
        const float t = (-b - std::sqrt(disc)) / a;
        const btVector3 p = origin + dir * t;
        if (t >= 0 && t <= maxDistance && std::abs(p.y()) <= half)
            keep(ShapeHit{t, btVector3(p.x(), 0, p.z()) / r});
    }
    return best;
}

} // namespace

std::optional<ShapeHit> rayShape(const btCollisionShape& shape, const btVector3& origin,
                                 const btVector3& direction, float maxDistance) {
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        return rayBox(origin, direction, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(),
                      maxDistance);
    case SPHERE_SHAPE_PROXYTYPE:
        return raySphere(origin, direction, static_cast<const btSphereShape&>(shape).getRadius(),
                         maxDistance);
    case CAPSULE_SHAPE_PROXYTYPE:
        return rayCapsule(origin, direction, static_cast<const btCapsuleShape&>(shape), maxDistance);
    // Other shape types count as misses, so rays pass through them.
    default:
        return std::nullopt;
    }
}

RayCaster::RayCaster(QueryFilter filter, bool all, btVector3 from, btVector3 direction, float length)
    : filter_(filter), all_(all), from_(from), direction_(direction), length_(length) {
    for (int i = 0; i < 3; ++i) {
        // A zero component gets a huge finite inverse instead of a division by zero. A component
        // of -0.5 gives inverse -2 and sign 1, which makes the box's maximum the near face.
        m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
        m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = length;
}

// Bullet's own walk of its two trees (moving objects, then static ones), in the same order,
// except that a nearest-hit ray no longer opens the boxes that begin beyond the nearest hit so
// far: nothing in them could be nearer, so the answer is the same.
void RayCaster::cast(const btDbvtBroadphase& broadphase) {
    std::vector<const btDbvtNode*> stack;
    stack.reserve(64);
    for (const btDbvt& tree : broadphase.m_sets) {
        if (tree.m_root)
            stack.push_back(tree.m_root);
        while (!stack.empty()) {
            const btDbvtNode* node = stack.back();
            stack.pop_back();
            const btVector3 bounds[2] = {node->volume.Mins(), node->volume.Maxs()};
            btScalar entry = 1;
            if (!btRayAabb2(from_, m_rayDirectionInverse, m_signs, bounds, entry, 0, m_lambda_max))
                continue;
            if (node->isinternal()) {
                // Children are not sorted by distance, so the nearest hit is known only once the
                // stack is empty.
                stack.push_back(node->childs[0]);
                stack.push_back(node->childs[1]);
            } else {
                process(static_cast<const btBroadphaseProxy*>(node->data));
            }
        }
    }
}

bool RayCaster::process(const btBroadphaseProxy* proxy) {
    const auto* co = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const Entry* e = entryOf(co);
    if (!e || !filter_.acceptsEntry(*e))
        return true;
    const btCollisionShape& shape = *co->getCollisionShape();
    if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
        // A plain shape is represented by its first part, so parts must not be empty here.
        test(*e, e->parts.front(), shape, co->getWorldTransform());
        return true;
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        if (const PartInfo* part = e->partAt(i))
            test(*e, *part, *compound.getChildShape(i),
                 co->getWorldTransform() * compound.getChildTransform(i));
    return true;
}

void RayCaster::test(const Entry& e, const PartInfo& part, const btCollisionShape& shape,
                     const btTransform& world) {
    if (!filter_.acceptsPart(part))
        return;
    // In nearest mode the best hit so far caps the search; otherwise the full length does.
    const float limit = all_ || hits.empty() ? length_ : hits.front().distance;
    // The inverse assumes rotation and translation without scale, which is why a distance found in
    // shape space also holds in the world.
    const btTransform local = world.inverse();
    auto h = rayShape(shape, local * from_, local.getBasis() * direction_, limit);
    // An equal distance is rejected too, so on a tie the part tested first stays.
    if (!h || (!all_ && !hits.empty() && h->distance >= limit))
        return;
    RayHit hit;
    hit.object = part.object;
    hit.collider = part.collider;
    hit.body = e.kind == EntryKind::Body ? e.body : nullptr;
    hit.distance = h->distance;
    hit.point = toVec(from_ + direction_ * h->distance);
    hit.normal = toVec((world.getBasis() * h->normal).normalized());
    if (all_) {
        hits.push_back(hit);
        return;
    }
    hits.assign(1, hit);
    m_lambda_max = hit.distance; // see cast()
}

} // namespace nl::detail
