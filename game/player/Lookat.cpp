#include "game/player/Lookat.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/VectorMath.h"

namespace nl {

void Lookat::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("cam", cam);
    r.field("damping", damping);
}

void Lookat::update() {
    Vec3 toTarget = cam->position() - object().position();
    toTarget.y = 0;
    // A target straight above or below gives no heading: keep the current one rather than
    // swinging round to the world's forward.
    if (glm::dot(toTarget, toTarget) == 0.f)
        return;
    const Quat goal = lookRotation(toTarget, kUp);
    object().setRotation(slerp(object().rotation(), goal, time().deltaTime * damping));
}

} // namespace nl
