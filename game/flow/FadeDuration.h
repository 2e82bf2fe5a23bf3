#pragma once
// Lifts a black cover once a delay has passed.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class FadeDuration : public Behaviour {
  public:
    /// Seconds of game time before the cover goes.
    float delayBeforeLoading = 10;
    /// The black cover.
    Ref<SceneObject> Black;
    /// Game seconds counted so far.
    float timeElapsed = 0;

    void reflect(Reflector& r) override;
    /// Counts the frame; past the delay, switches the cover off (every frame after that too).
    void update() override;
};

} // namespace nl
