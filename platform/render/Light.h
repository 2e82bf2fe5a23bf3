#pragma once
// A light source. The front end lights with a few of these plus the scene's ambient colour.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

#include <string>

namespace nl {

class Light : public Component {
  public:
    /// "point", "spot" (a cone along the object's forward axis) or "directional" (along the
    /// object's forward axis, everywhere); anything else is reported and used as "point".
    std::string type = "point";
    /// Light colour, linear RGB 0..1 (alpha unused).
    Color color;
    /// Brightness multiplier, >= 0.
    float intensity = 1;
    /// Reach of point and spot lights in metres, > 0; unused by directional lights.
    float range = 10;
    /// Full opening angle of a spot light's cone, degrees, 1..179.
    float spotAngle = 30;

    /// Lists the scene fields above.
    void reflect(Reflector& r) override;

    /// True when `type` is one of the three known names.
    bool knownType() const;

  protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace nl
