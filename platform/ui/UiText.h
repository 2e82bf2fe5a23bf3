#pragma once
// A line or block of text drawn in its rectangle.
#include "platform/ui/UiGraphic.h"

#include <string>

namespace nl {

class UiText : public UiGraphic {
  public:
    /// The text shown (UTF-8).
    std::string text;
    /// Character height in canvas units (> 0).
    int fontSize = 36;
    /// Horizontal placement in the rectangle: "left", "center" or "right".
    std::string alignment = "center";

    /// Texts let presses through to their button unless the scene says otherwise.
    UiText() { raycastTarget = false; } // labels let presses through to their button

    /// Scene fields: color, raycastTarget, text, fontSize, alignment.
    void reflect(Reflector& r) override;

  protected:
    /// Reports an unknown alignment or a font size below 1 (and uses "center" / 1 instead).
    void onEnable() override;
};

} // namespace nl
