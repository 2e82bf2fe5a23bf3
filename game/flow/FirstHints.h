#pragma once
// First-encounter hints: the first time the player meets the ghost, a chase, a locked door, a
// trap or the one-item hand, a line or two says what to do. Each shows once per game; one that
// comes while another is on screen waits its turn.
#include "game/flow/ScreenLine.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <array>
#include <deque>

namespace nl {

class CharacterControl;
class ChasingEnemy;
class DoorInteraction;
class EnterBearTrap;
class Interact;
class WispethAI;

class FirstHints : public Behaviour {
  public:
    FirstHints();
    ~FirstHints() override;

    Ref<WispethAI> Ghost;
    Ref<ChasingEnemy> Muldra, Grandpa, NOS;
    /// Its locked-door text.
    Ref<DoorInteraction> DoorScript;
    /// The player; the locked door counts only when tried while they have control (the
    /// night's reset tries the study door by itself).
    Ref<CharacterControl> PlayerScript;
    Ref<EnterBearTrap> Trap;
    Ref<Interact> Inventory;
    ScreenLine line;
    /// How long each hint stays, seconds (> 0).
    float showSeconds = 6;

    /// The encounters, in the order they are checked.
    enum Encounter { GhostSeen, Chase, LockedDoor, Trapped, CarryOne, kEncounterCount };
    /// The hint's text.
    static const char* text(Encounter e);

    void reflect(Reflector& r) override;
    void update() override;

  private:
    bool happening(Encounter e) const;
    bool chased() const;

    std::array<bool, kEncounterCount> met_{};
    bool lockedTextBefore_ = false;
    bool lockedDoorTried_ = false;
    std::deque<Encounter> waiting_;
};

} // namespace nl
