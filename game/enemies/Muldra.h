#pragma once
// The first chasing enemy: patrols, sees, chases and catches the player.
#include "platform/core/Behaviour.h"

namespace nl {

class Muldra : public Behaviour {
  public:
    /// True while the player hides in any hiding place; set and cleared by the hiding places.
    bool HidingCheck = false;

    void reflect(Reflector& r) override;
};

} // namespace nl
