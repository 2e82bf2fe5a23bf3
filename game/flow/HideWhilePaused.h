#pragma once
// Hides an object while the game is paused (time scale 0) and shows it again after: the guide's
// lines, which the pause screen repeats in its own place.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class HideWhilePaused : public Behaviour {
  public:
    Ref<SceneObject> Target;

    void reflect(Reflector& r) override;
    void update() override;
};

} // namespace nl
