#pragma once
// The base of the controls the player operates (button, toggle, slider, drop-down).
#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

namespace nl {

class UiSelectable : public Component, public PointerHandler {
  public:
    /// False locks the control: pointers still land on it, but change nothing.
    bool interactable = true;

    /// Scene fields: interactable.
    void reflect(Reflector& r) override {
        Component::reflect(r);
        r.field("interactable", interactable);
    }
    /// True when the player may operate it now (interactable, enabled and on an active object).
    bool usable() const { return interactable && isActiveAndEnabled(); }
    /// Logs the bindings that cannot run (checked once the scene file is built).
    virtual void checkBindings() const {}
};

} // namespace nl
