#pragma once
// Plays a "failed" sound when a bullet hits it while its Bullet object is active.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class SoundSource;

class PManager : public Behaviour {
  public:
    PManager();
    ~PManager() override;

    Ref<SoundSource> Failed;
    /// Only while this object is active does a hit play the sound.
    Ref<SceneObject> Bullet;

    void reflect(Reflector& r) override;
    void onCollisionEnter(SceneObject& other) override;
};

} // namespace nl
