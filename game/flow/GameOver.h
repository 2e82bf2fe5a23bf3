#pragma once
// The game-over shot: posed enemies calm into idle, then the final jumpscare.
#include "platform/core/Behaviour.h"

namespace nl {

class GameOver : public Behaviour {
  public:
    void reflect(Reflector& r) override;

    /// Starts the game-over animation, called once by the day cycle.
    void GameoverVoid();
};

} // namespace nl
