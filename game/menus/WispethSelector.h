#pragma once
// The setup screen's toggle for the ghost ("Wispeth"); on each time the screen opens.
#include "game/menus/PreviewToggle.h"

namespace nl {

class WispethSelector : public PreviewToggle {
  public:
    /// The preview figure.
    Ref<SceneObject> Wispeth;

    WispethSelector() : PreviewToggle(keys::Wispeth, false) {}
    void reflect(Reflector& r) override {
        PreviewToggle::reflect(r);
        r.field("Wispeth", Wispeth);
    }

  protected:
    Ref<SceneObject>& preview() override { return Wispeth; }
};

} // namespace nl
