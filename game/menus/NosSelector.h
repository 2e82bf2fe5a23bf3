#pragma once
// The setup screen's toggle for the third chasing enemy ("Nos"); always off on Practice.
#include "game/menus/PreviewToggle.h"

namespace nl {

class NosSelector : public PreviewToggle {
  public:
    /// The preview figure.
    Ref<SceneObject> Nos;

    NosSelector() : PreviewToggle(keys::Nos, true) {}
    void reflect(Reflector& r) override {
        PreviewToggle::reflect(r);
        r.field("Nos", Nos);
    }

  protected:
    Ref<SceneObject>& preview() override { return Nos; }
};

} // namespace nl
