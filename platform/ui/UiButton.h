#pragma once
// A button: a press and release over it runs its onClick bindings, then its C++ listeners.
#include "platform/ui/UiCall.h"
#include "platform/ui/UiListeners.h"
#include "platform/ui/UiSelectable.h"

#include <vector>

namespace nl {

class UiButton : public UiSelectable {
  public:
    /// Operations run on each click, in order.
    std::vector<UiCall> onClick;
    /// C++ subscribers, run after onClick.
    UiListeners<> clicked;

    /// Scene fields: interactable, onClick.
    void reflect(Reflector& r) override;

    /// A click by the player: runs the bindings and listeners unless the button is not usable.
    void press();
    /// A press and release over the button.
    void onPointerClick(const PointerEvent&) override { press(); }
    /// Reports onClick bindings that cannot run.
    void checkBindings() const override { checkCalls(onClick, *this, "onClick"); }
};

} // namespace nl
