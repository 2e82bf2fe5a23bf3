#pragma once
// An image filling its rectangle; a filled image shows only the part given by its fill amount.
#include "platform/ui/UiGraphic.h"

#include <string>

namespace nl {

class UiImage : public UiGraphic {
  public:
    /// Name of the sprite to draw; empty draws a plain rectangle of `color`.
    std::string sprite;
    /// When true, only fillAmount of the width is drawn, from the left edge.
    bool filled = false;

    /// Scene fields: color, raycastTarget, sprite, filled, fillAmount (clamped when live).
    void reflect(Reflector& r) override;

    /// The shown fraction, 0..1.
    float fillAmount() const;
    /// Sets the shown fraction; every write is clamped to 0..1.
    void setFillAmount(float amount);

  protected:
    void onEnable() override { setFillAmount(fillAmount_); }

  private:
    float fillAmount_ = 1;
};

} // namespace nl
