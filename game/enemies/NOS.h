#pragma once
// The third chasing enemy: runs to noises like Muldra, but drags a player it finds under a bed
// out instead of ending the day at once.
#include "game/enemies/ChasingEnemy.h"

namespace nl {

class Grandpa;
class Muldra;

class NOS : public LuredEnemy {
  public:
    NOS();
    ~NOS() override;

    /// Played when it drags the player out from under a bed.
    Ref<SoundSource> MuldraV5;
    /// Switched on in every chasing frame.
    Ref<SceneObject> Nosseesound;
    /// Switched off by this enemy's hidden catch.
    Ref<nl::Muldra> MuldraAI;
    Ref<nl::Grandpa> GrandpaAI;

    void reflect(Reflector& r) override;
    /// After 3 s the player is pulled out of the bed; the chase goes on.
    Sequence UnderbedJumpscare() override;

  protected:
    bool lureSetsSightLength() const override { return false; }
    void chaseSeeSound() override;
    void disableOtherEnemies() override;
};

} // namespace nl
