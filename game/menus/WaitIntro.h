#pragma once
// Loads a scene by name once a delay has passed (the intro's timer into the house).
#include "platform/core/Behaviour.h"

#include <string>

namespace nl {

class WaitIntro : public Behaviour {
  public:
    /// Seconds of game time before the load.
    float delayBeforeLoading = 10;
    /// The registered name of the scene to load.
    std::string sceneNameToLoad;
    /// Game seconds counted so far.
    float timeElapsed = 0;

    void reflect(Reflector& r) override;
    /// Counts the frame; past the delay, asks for the scene (again each frame until it changes).
    void update() override;
};

} // namespace nl
