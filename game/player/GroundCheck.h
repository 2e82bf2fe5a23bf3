#pragma once
// The ground probe on the player: after each frame's updates a short ray straight down tells
// whether the player stands on something; each landing plays a sound and notifies listeners.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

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
    /// Called on each landing, in the order added.
    std::vector<std::function<void()>> Grounded;
    /// Height above the object's position where the probe ray starts, metres.
    static constexpr float OriginOffset = 0.001f;
    /// Played on each landing.
    Ref<SoundSource> Groundchecksound;

    void reflect(Reflector& r) override;
    void lateUpdate() override;

    /// Adds a landing callback; returns its index for removeGrounded.
    size_t addGrounded(std::function<void()> callback);
    /// Removes the callback at `index` (ignored when out of range).
    void removeGrounded(size_t index);
};

} // namespace nl
