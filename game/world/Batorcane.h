#pragma once
// A prop that knocks on what it lands on: one sound on hard floors and furniture ("other"),
// another on grass ("ground").
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class SoundSource;

class Batorcane : public Behaviour {
  public:
    Batorcane();
    ~Batorcane() override;

    Ref<SoundSource> HitSoundfloor;
    Ref<SoundSource> HitSoundgrass;

    void reflect(Reflector& r) override;
    void onCollisionEnter(SceneObject& other) override;
};

} // namespace nl
