#pragma once
// The ground probe on the player: after each frame's updates a short ray straight down tells
// whether the player stands on something; each landing plays a sound and notifies listeners.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace nl {

class SoundSource;

class GroundCheck : public Behaviour {
  public:
    GroundCheck();
    ~GroundCheck() override;

    /// Maximum distance from the ground, metres; the probe ray is twice this long.
    float distanceThreshold = 0;
    /// Whether this object is grounded now.
    bool isGrounded = true;
    /// Names one landing callback for removeGrounded; never reused by this probe.
    using GroundedHandle = uint64_t;
    struct GroundedCallback {
        GroundedHandle handle;
        std::function<void()> call;
    };
    /// Called on each landing, in the order added.
    std::vector<GroundedCallback> Grounded;
    /// Height above the object's position where the probe ray starts, metres.
    static constexpr float OriginOffset = 0.001f;
    /// Played on each landing.
    Ref<SoundSource> Groundchecksound;

    void reflect(Reflector& r) override;
    void lateUpdate() override;

    /// Adds a landing callback; returns its handle for removeGrounded.
    GroundedHandle addGrounded(std::function<void()> callback);
    /// Removes the callback `handle` names (ignored when it names none).
    void removeGrounded(GroundedHandle handle);

  private:
    GroundedHandle nextHandle_ = 1;
};

} // namespace nl
