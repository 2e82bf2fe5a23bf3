/*
 * Turns an object towards a target without tilting it; WispethAI uses the same static helper.
 */
#include "game/enemies/WispethTeleport.h"

#include "platform/core/SceneObject.h"
#include "platform/core/VectorMath.h"

namespace nl {

void WispethTeleport::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("player", player);
}

void WispethTeleport::update() { faceAboutVertical(object(), player->position()); }

void WispethTeleport::faceAboutVertical(SceneObject& self, Vec3 target) {
    Vec3 toTarget = target - self.position();
    toTarget.y = 0;
    // The length is squared, so the limit is a distance of 1e-6; anything shorter gives
    // lookRotation no usable direction.
    if (glm::dot(toTarget, toTarget) < 1e-12f)
        return;
    self.setRotation(lookRotation(toTarget, kUp));
}

} // namespace nl
