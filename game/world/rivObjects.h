#pragma once
// A loose object (a vase, a stack of books) that falls over when the player bumps into it;
// every bump plays its sound, also once it lies on the floor.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class SoundSource;

class rivObjects : public Behaviour {
  public:
    rivObjects();
    ~rivObjects() override;

    /// The falling sound.
    Ref<SoundSource> Sound;

    void reflect(Reflector& r) override;
    void onCollisionEnter(SceneObject& other) override;
    void onTriggerEnter(SceneObject& other) override;

  private:
    void hit(const SceneObject& other);
};

} // namespace nl
