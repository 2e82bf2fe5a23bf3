#pragma once
// The first chasing enemy and the model of the other two: patrols nine points, sees, chases,
// runs to noises and catches the player.
#include "game/enemies/ChasingEnemy.h"

namespace nl {

class Grandpa;
class NOS;

class Muldra : public LuredEnemy {
  public:
    Muldra();
    ~Muldra() override;

    /// Switched off by this enemy's hidden catch.
    Ref<nl::Grandpa> GrandpaAI;
    Ref<nl::NOS> NOSAI;

    void reflect(Reflector& r) override;

  protected:
    void disableOtherEnemies() override;
};

} // namespace nl
