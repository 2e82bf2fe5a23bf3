#pragma once
// The hand rig: keeps the world-space offset to its target it had at start, and turns towards
// the target's rotation a little each frame so the carried item lags behind the view.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class handObjectMoves : public Behaviour {
  private:
    // World-space offset from the target, taken at start; it does not turn with the target.
    Vec3 vectOffset{0};

  public:
    /// The target (the camera side of the hand rig).
    Ref<SceneObject> goFollow;

  private:
    // Rotation catch-up rate, fraction per second.
    float speed = 3;

  public:
    void reflect(Reflector& r) override;
    void start() override;
    void update() override;
};

} // namespace nl
