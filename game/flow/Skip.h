#pragma once
// The intro's skip button: straight into the house.
#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Skip : public Behaviour {
  public:
    /// The intro's black cover (state "Blacks").
    Ref<Animator> BlackScreen;

    void reflect(Reflector& r) override;
    /// Sets the vertical sync count to 1.
    void start() override;
    /// Loads the house scene and covers the screen.
    void skip();
};

} // namespace nl
