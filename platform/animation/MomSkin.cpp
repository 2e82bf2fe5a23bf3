/*
 * Blends a part's world rotation towards a target in the pose pass, and brackets this with saving
 * and restoring its local rotation on enable and disable.
 */
#include "platform/animation/MomSkin.h"

#include "platform/core/SceneObject.h"
#include "platform/core/VectorMath.h"

#include <algorithm>

namespace nl {

void MomSkin::reflect(Reflector& r) {
    r.field("bone", bone);
    r.field("target", target);
    r.field("targetOffset", targetOffset);
    r.field("weight", weight);
}

void MomSkin::onEnable() {
    AnimatedComponent::onEnable();
    if (SceneObject* part = bone.get()) {
        rest_ = part->localRotation();
        resting_ = true;
    }
}

void MomSkin::onDisable() {
    AnimatedComponent::onDisable();
    // Restores only what onEnable() actually saved.
    if (SceneObject* part = bone.get(); part && resting_)
        part->setLocalRotation(rest_);
    resting_ = false;
}

void MomSkin::animate(double) {
    SceneObject& part = *bone;
    const Vec3 toTarget = target->position() + targetOffset - part.position();
    // Too short to give a direction, so the part keeps its current rotation.
    if (glm::length(toTarget) <= 0.00001f)
        return;
    const Quat look = lookRotation(toTarget);
    part.setRotation(slerp(part.rotation(), look, std::clamp(weight, 0.f, 1.f)));
}

} // namespace nl
