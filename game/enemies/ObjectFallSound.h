#pragma once
// An object that makes a noise whenever it lands on a surface tagged "other" (every bounce
// counts); the noise lures Muldra and NOS to where it lies.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Muldra;
class NOS;
class SoundSource;

class ObjectFallSound : public Behaviour {
  public:
    ObjectFallSound();
    ~ObjectFallSound() override;

    Ref<SoundSource> TouchSound;
    Ref<Muldra> MuldraAI;
    Ref<NOS> NOSAI;
    /// The lure point of the enemies.
    Ref<SceneObject> LastSeen;

    void reflect(Reflector& r) override;
    void onCollisionEnter(SceneObject& other) override;
};

} // namespace nl
