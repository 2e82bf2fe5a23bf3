#pragma once
// A bone-posing switch: while enabled it turns one part of a figure (its head) so that the
// part's forward axis points at a target, after the figure's animation has posed it. Switching
// it off puts the part back in the local rotation it had when it was switched on.
#include "platform/animation/AnimatedComponent.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace nl {

class MomSkin : public AnimatedComponent {
  public:
    /// The part that is turned (a child object of the figure); required.
    Ref<SceneObject> bone;
    /// What the part looks at; required.
    Ref<SceneObject> target;
    /// Added to the target's position, world axes, metres (an eye height on a player's feet).
    Vec3 targetOffset{0};
    /// How far the part turns towards the target, 0 (not at all) .. 1 (fully); clamped.
    float weight = 1;

    /// Scene fields: bone, target, targetOffset, weight.
    void reflect(Reflector& r) override;
    /// The pose pass: turns `bone` towards the target.
    void animate(double now) override;

  protected:
    /// Remembers the part's rest rotation and joins the pose pass (after components enabled
    /// earlier, so list it after the figure's Animator).
    void onEnable() override;
    /// Leaves the pose pass and puts the part back at rest.
    void onDisable() override;

  private:
    Quat rest_{1, 0, 0, 0};
    bool resting_ = false;
};

} // namespace nl
