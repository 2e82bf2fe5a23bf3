#pragma once
// Plays the player's recoil ("Shoot1") when an explosion appears.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Animator;

class CosmicExplosionPlayerAnimation : public Behaviour {
  public:
    CosmicExplosionPlayerAnimation();
    ~CosmicExplosionPlayerAnimation() override;

    /// The player's animation.
    Ref<Animator> Player;

    void reflect(Reflector& r) override;
    void start() override;
};

} // namespace nl
