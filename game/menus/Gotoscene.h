#pragma once
// The end screens' button back to the menu scene.
#include "platform/core/Behaviour.h"

namespace nl {

class Gotoscene : public Behaviour {
  public:
    void reflect(Reflector& r) override;
    /// Loads the menu scene.
    void GoToScene();
};

/// Loads the menu scene (the end screens' buttons of both behaviours).
void loadMenuScene(const Behaviour& from);

} // namespace nl
