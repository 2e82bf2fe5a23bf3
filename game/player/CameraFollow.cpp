#include "game/player/CameraFollow.h"

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/VectorMath.h"

namespace nl {
namespace {

// Depth first in scene order, so the last follower found is the last one created.
void findLast(const std::vector<SceneObject*>& objects, CameraFollow*& last) {
    for (SceneObject* o : objects) {
        for (CameraFollow* f : o->getAll<CameraFollow>())
            last = f;
        findLast(o->children(), last);
    }
}

} // namespace

CameraFollow* CameraFollow::Get(const Scene& scene) {
    CameraFollow* last = nullptr;
    findLast(scene.roots(), last);
    return last;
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
    object().setPosition(
        smoothDamp(object().position(), goal, current_vel, 1.f / move_speed, time().deltaTime));
}

} // namespace nl
