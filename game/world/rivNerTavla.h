#pragma once
// A picture on the wall: a bullet or an explosion knocks it down (its body starts falling) and
// every hit plays its sound.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class SoundSource;

class rivNerTavla : public Behaviour {
  public:
    rivNerTavla();
    ~rivNerTavla() override;

    /// The falling sound.
    Ref<SoundSource> sOUND;

    void reflect(Reflector& r) override;
    void onCollisionEnter(SceneObject& other) override;
    void onTriggerEnter(SceneObject& other) override;

  private:
    void hit(const SceneObject& other);
};

} // namespace nl
