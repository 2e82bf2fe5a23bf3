#pragma once
// The render settings of a scene as its scene file gives them: fog, ambient light and sky.
// The first time it goes live it hands its values to the scene's RenderWorld; changes after
// that are made through the RenderWorld, so switching this object off and on again does not
// undo them (several RenderSettings: the last one to go live first wins).
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/render/Atmosphere.h"

#include <vector>

namespace nl {

class RenderSettings : public Component {
  public:
    /// Distance fog.
    Fog fog;
    /// Light reaching every surface from no particular direction, linear RGB 0..1.
    Color ambientColor = kDefaultAmbientColor;
    /// Sky colour straight up, linear RGB 0..1.
    Color skyTopColor = kDefaultSkyTopColor;
    /// Sky colour at the horizon, linear RGB 0..1.
    Color skyHorizonColor = kDefaultSkyHorizonColor;
    /// Initial named floats of the sky material ("_Rotation" in degrees).
    std::vector<SkyFloat> skyFloats;

    /// Lists the scene fields above.
    void reflect(Reflector& r) override;

  protected:
    void onEnable() override;

  private:
    bool applied_ = false;
};

} // namespace nl
