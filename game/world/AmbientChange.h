#pragma once
// The inside volume: entering it turns the inside ambient bed up and the outside one down.
#include "game/world/AmbienceVolume.h"

namespace nl {

class AmbientChange : public AmbienceVolume {
  public:
    AmbientChange() : AmbienceVolume(true) {}
};

} // namespace nl
