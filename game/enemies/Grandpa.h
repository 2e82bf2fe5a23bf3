#pragma once
// The second chasing enemy: cannot be lured, senses a player within 2 m even without seeing
// them, patrols eight points and hands a catch to the day cycle directly.
#include "game/enemies/ChasingEnemy.h"

namespace nl {

class Muldra;
class NOS;

class Grandpa : public ChasingEnemy {
  public:
    Grandpa();
    ~Grandpa() override;

    /// Not played.
    Ref<SoundSource> MuldraV5;
    /// Switched on in every chasing frame.
    Ref<SceneObject> seesound;
    /// Not read.
    Ref<SoundSource> SeeSound;
    /// Switched off by this enemy's hidden catch.
    Ref<nl::Muldra> MuldraAI;
    Ref<nl::NOS> NOSAI;

    void reflect(Reflector& r) override;

  protected:
    void chaseSeeSound() override;
    void proximityRule() override;
    void afterChaseEnd() override;
    void disableOtherEnemies() override;
};

} // namespace nl
