#pragma once
// Switches a volume off while the enemies open doors, and back on three seconds after the last
// frame a door was opening.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Collider;
class EnemyOpenDoor;

class DoorOpenCooldown : public Behaviour {
  public:
    DoorOpenCooldown();
    ~DoorOpenCooldown() override;

    Ref<EnemyOpenDoor> Script;
    Ref<EnemyOpenDoor> Script2;
    Ref<EnemyOpenDoor> Script3;
    Ref<EnemyOpenDoor> Script4;
    Ref<EnemyOpenDoor> Script5;
    Ref<EnemyOpenDoor> Script6;
    Ref<EnemyOpenDoor> Script7;
    Ref<EnemyOpenDoor> Script8;
    Ref<EnemyOpenDoor> Script9;
    Ref<EnemyOpenDoor> Script10;
    Ref<EnemyOpenDoor> Script11;
    /// The volume switched off while a door opens.
    Ref<Collider> Col;

    void reflect(Reflector& r) override;
    /// Every frame of a door's opening window switches Col off and starts one more Cooldown.
    void update() override;
    Sequence Cooldown();

  private:
    bool anyDoorOpening() const;
};

} // namespace nl
