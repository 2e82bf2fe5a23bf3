#pragma once
// The pause screen's way back to the main menu: it asks first, since the game is lost.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class PauseToMenu : public Behaviour {
  public:
    /// The question with its two answers.
    Ref<SceneObject> Confirm;

    void reflect(Reflector& r) override;
    /// Shows the question (the pause screen's menu button).
    void Ask();
    /// Hides it again, still paused.
    void Stay();
    /// Loads the main menu.
    void Leave();
};

} // namespace nl
