#pragma once
// The input router on the player: copies the stick's direction and the look drag into the
// player controller every frame.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class FixedTouchField;
class JoyStick;

class MobileInput : public Behaviour {
  public:
    MobileInput();
    ~MobileInput() override;

    /// Source of the movement direction.
    Ref<JoyStick> joyStick;
    /// Source of the look drag.
    Ref<FixedTouchField> TouchField;

    void reflect(Reflector& r) override;
    void update() override;
};

} // namespace nl
