#pragma once
// The game-over shot: the posed enemies calm into idle, then 13 s later one of them jumps at the
// camera while the player's body falls.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Animator;
class PhysicsBody;

class GameOver : public Behaviour {
  public:
    GameOver();
    ~GameOver() override;

    /// The player's body in the game-over shot.
    Ref<PhysicsBody> PlayerRig;
    /// The figure of the final jumpscare: bool "Jumpscare".
    Ref<Animator> Enemy;
    /// The posed figures: triggers "idle", "walk", "search", "sprint".
    Ref<Animator> Muldra, Grandpa, NOS;

    void reflect(Reflector& r) override;

    /// Starts the game-over shot, called once by the day cycle.
    void GameoverVoid();
    /// The wait for the final jumpscare.
    Sequence GameOverS();
};

} // namespace nl
