#pragma once
// Something drawn in a UiRect on the same object: the base of images and texts. Raycast targets
// catch pointers (a fully transparent image still does: that is how touch areas are made).
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace nl {

class UiGraphic : public Component {
  public:
    /// Tint, each channel 0..1; alpha 0 draws nothing but still catches pointers.
    Color color;
    /// True when this graphic catches pointers over its rectangle.
    bool raycastTarget = true;

    /// The rectangle on the same object, or null.
    UiRect* rect() const { return object().get<UiRect>(); }

    /// Scene fields: color, raycastTarget.
    void reflect(Reflector& r) override {
        Component::reflect(r);
        r.field("color", color);
        r.field("raycastTarget", raycastTarget);
    }
};

} // namespace nl
