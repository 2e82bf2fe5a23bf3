#pragma once
// The minimal pause: game time stops and the pause menu shows.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class TimeOut : public Behaviour {
  public:
    Ref<SceneObject> pauseMenuScreen;
    /// True while paused by this behaviour.
    bool isPaused = false;

    void reflect(Reflector& r) override;
    /// Time scale 0, pause menu shown (the pause button).
    void Stop();
    /// Time scale 1, pause menu hidden (the resume button).
    void Visible();
};

} // namespace nl
