#pragma once
// The look area: turns a held finger's movement into a per-frame drag in screen pixels.
#include "platform/core/Behaviour.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiVec2.h"

namespace nl {

class FixedTouchField : public Behaviour, public PointerHandler {
  public:
    /// Drag of the finger since the last frame, screen pixels; zero while no finger is down.
    UiVec2 TouchDist;
    /// Screen position of the finger at the last frame, pixels.
    UiVec2 PointerOld;

  protected:
    /// Pointer id of the finger that pressed the area; used as an index into the touch list.
    int PointerId = 0;

  public:
    /// True between pointer down and pointer up.
    bool Pressed = false;

    void reflect(Reflector& r) override;
    void update() override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
};

} // namespace nl
