#pragma once
// The escape button in the car: with the car lowered, the blocker dropped, the secret key in
// hand and the garage open, the car drives off and the enemies vanish; otherwise a short hint.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Animator;
class CharacterCapsule;
class Interact;
class LeverUPGarageRoom;
class Locks;

class Escape : public Behaviour {
  public:
    Escape();
    ~Escape() override;

    /// The puzzles: CarOnGround, RemovedBlocker and the hint timer.
    Ref<Locks> LockScript;
    Ref<Interact> Pickup;
    Ref<LeverUPGarageRoom> LeverUp;
    Ref<SceneObject> CantEscapeyet;
    /// The car: state "CarEscape" and bool parameter "Escape".
    Ref<Animator> GoCar;
    Ref<SceneObject> SettingsButton;
    Ref<SceneObject> StartButton;
    Ref<SceneObject> CarExitButton;
    Ref<CharacterCapsule> Chara;
    Ref<Animator> PlatForm;
    Ref<SceneObject> Muldra;
    Ref<SceneObject> Grandpa;
    Ref<SceneObject> Nos;
    Ref<SceneObject> Wispeth;

    void reflect(Reflector& r) override;

    /// Drives off when all four conditions hold; shows CantEscapeyet otherwise.
    void EscapeCar();

  private:
    bool canEscape() const;
    void driveOff();
};

} // namespace nl
