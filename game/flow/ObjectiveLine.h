#pragma once
// What to do next, worked out from the house's own state: the first step of the way out that
// is not done yet (or, when the player already carries the tool of a later step, that step).
// It shows for a while each morning once the player has control, and again whenever a step is
// done; the pause screen shows it all the time. It never says where an item lies.
#include "game/flow/ScreenLine.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <string>

namespace nl {

class CharacterControl;
class DaysManager;
class DoorInteraction;
class Interact;
class LeverUPGarageRoom;
class Locks;
class UiText;

class ObjectiveLine : public Behaviour {
  public:
    ObjectiveLine();
    ~ObjectiveLine() override;

    Ref<Interact> Inventory;
    /// The lever, rope and padlock puzzles.
    Ref<Locks> PuzzleScript;
    /// The study's lock (door 4).
    Ref<DoorInteraction> DoorScript;
    /// The battery holder and the garage door.
    Ref<LeverUPGarageRoom> LeverUp;
    Ref<DaysManager> Days;
    Ref<CharacterControl> PlayerScript;
    /// The line during play.
    ScreenLine line;
    /// The pause screen's copy, always up to date.
    Ref<UiText> PauseText;
    /// How long the line stays on screen, seconds (> 0).
    float showSeconds = 8;

    void reflect(Reflector& r) override;
    void update() override;

    /// The current objective.
    std::string current() const;

  private:
    void watchMorning();

    std::string shown_;
    float day_ = 0;
    enum class Morning { Waiting, ControlLost, Shown } morning_ = Morning::Waiting;
};

} // namespace nl
