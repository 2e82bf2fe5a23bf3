/*
 * Moves a camera rig smoothly towards its target plus an offset. A shared counter numbers the
 * followers as they are created, and Get() walks the scene tree for the highest number.
 */
#include "game/player/CameraFollow.h"

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/VectorMath.h"

namespace nl {
namespace {

uint64_t followersCreated = 0;

void findNewest(const std::vector<SceneObject*>& objects, CameraFollow*& newest) {
    for (SceneObject* o : objects) {
        for (CameraFollow* f : o->getAll<CameraFollow>())
            if (!newest || f->createdOrder() > newest->createdOrder())
                newest = f;
        findNewest(o->children(), newest);
    }
}

} // namespace

CameraFollow::CameraFollow() : created_(++followersCreated) {}

CameraFollow* CameraFollow::Get(const Scene& scene) {
    CameraFollow* newest = nullptr;
    findNewest(scene.roots(), newest);
    return newest;
}

void CameraFollow::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("move_speed", move_speed);
    r.field("follow_target", follow_target);
    r.field("follow_offset", follow_offset);
}

void CameraFollow::lateUpdate() {
    if (!follow_target)
        return;
    const Vec3 goal = follow_target->position() + follow_offset;
    // current_vel carries the velocity from one frame to the next, which the smoothing builds on.
    // A move_speed of 2 gives a smoothing time of 0.5 seconds; as a divisor it must not be 0.
    object().setPosition(
        smoothDamp(object().position(), goal, current_vel, 1.f / move_speed, time().deltaTime));
}

} // namespace nl
