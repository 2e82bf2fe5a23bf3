#pragma once
// The other end-screen button back to the menu scene; does what Gotoscene does.
#include "platform/core/Behaviour.h"

namespace nl {

class Load : public Behaviour {
  public:
    void reflect(Reflector& r) override;
    /// Loads the menu scene.
    void LoadScene();
};

} // namespace nl
