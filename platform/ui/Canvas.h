#pragma once
// The root of a screen of user interface. Its rectangle covers the whole screen; sizes under it
// are in canvas units, which scale with the screen so a layout made for the reference
// resolution fits any landscape phone.
#include "platform/core/Component.h"
#include "platform/ui/UiVec2.h"

namespace nl {

class Canvas : public Component {
  public:
    /// Canvases with a higher order draw on top and get pointers first (any int).
    int sortingOrder = 0;
    /// The screen size, in pixels, that the layout was made for; each side > 0.
    UiVec2 referenceResolution{1920, 1080};
    /// 0 scales with the screen width, 1 with its height, between: a geometric blend.
    float matchWidthOrHeight = 0.5f;
    /// Scales so the whole reference rectangle stays on screen, centred, on every aspect ratio
    /// (the smaller of the two ratios); matchWidthOrHeight is then not used.
    bool fitReference = false;

    /// Scene fields: sortingOrder, referenceResolution, matchWidthOrHeight, fitReference.
    void reflect(Reflector& r) override;

    /// Pixels per canvas unit for the current screen size (> 0).
    float scaleFactor() const;
    /// The canvas's own rectangle in canvas units: from (0, 0) to screen size / scaleFactor.
    UiBox canvasBox() const;
    /// The screen size in pixels, from the scene's UiSystem (1280 x 720 without one).
    Vec2 screenSize() const;

  protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace nl
