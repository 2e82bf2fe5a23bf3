#pragma once
// The piano as a noise: playing it lures Muldra and NOS to it. The tune itself is the
// puzzles' to play.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Muldra;
class NOS;

class PianoSound : public Behaviour {
  public:
    PianoSound();
    ~PianoSound() override;

    /// Where the piano stands.
    Ref<SceneObject> Piano;
    /// The lure point of the enemies.
    Ref<SceneObject> LastSeen;
    Ref<Muldra> MuldraAI;
    Ref<NOS> NosAI;

    void reflect(Reflector& r) override;
    /// Lures both enemies to the piano; bound in the scene to the piano's control.
    void MuldraComeToPiano();
};

} // namespace nl
