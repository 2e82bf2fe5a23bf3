#pragma once
// The player's body hitting the floor or furniture, heard only while the controller's
// PlayerGone flag allows it (nothing in the game sets it: the scene decides).
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class CharacterControl;
class SoundSource;

class playerdiesound : public Behaviour {
  public:
    playerdiesound();
    ~playerdiesound() override;

    Ref<CharacterControl> Player;
    Ref<SoundSource> HitSound;

    void reflect(Reflector& r) override;
    void onCollisionEnter(SceneObject& other) override;
};

} // namespace nl
