#pragma once
// A camera rig that trails its target with critically damped smoothing after each frame's
// updates. Catches switch these off so the rigs can fall freely.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Scene;

class CameraFollow : public Behaviour {
  public:
    /// Smoothing rate; the smoothing time is 1 / move_speed seconds.
    float move_speed = 2;
    /// What the rig follows; unset leaves the rig where it is.
    Ref<SceneObject> follow_target;
    /// Added to the target's position, world axes, metres.
    Vec3 follow_offset{0};

    CameraFollow();

    /// The class-wide instance: the most recently created follower of `scene`, wherever it
    /// stands in scene order, or null. It lives in the scene, so a new scene never sees a
    /// follower of the old one.
    static CameraFollow* Get(const Scene& scene);
    /// Creation order across all followers: higher is newer (a copy is newer than its original).
    uint64_t createdOrder() const { return created_; }

    void reflect(Reflector& r) override;
    void lateUpdate() override;

  private:
    Vec3 current_vel{0};
    uint64_t created_;
};

} // namespace nl
