#pragma once
// The last touch of the ending: shows one more object 7.5 seconds after the ending appears.
// Placed on an object that first starts with the ending.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Endingg : public Behaviour {
  public:
    Ref<SceneObject> CeE;

    void reflect(Reflector& r) override;
    /// Starts "CE".
    void start() override;
    Sequence CE();
};

} // namespace nl
