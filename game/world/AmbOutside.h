#pragma once
// The outside volume: entering it turns the outside ambient bed up and the inside one down
// (on day 1 only: later days keep the inside bed).
#include "game/world/AmbienceVolume.h"

namespace nl {

class AmbOutside : public AmbienceVolume {
  public:
    AmbOutside() : AmbienceVolume(false) {}
};

} // namespace nl
