#pragma once
// A single-level toggle: an older way of storing one level with one toggle. Its value follows
// an older numbering (Normal 2, Hard 3, Extreme 4, Practice 5) that the house reads by the
// current one, so the Normal toggle plays Hard. A toggle whose level is not stored clears
// "Difficulty" to 0 when it starts.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiToggle.h"

namespace nl {

class LevelToggle : public Behaviour {
  public:
    /// The toggle, taken from this behaviour's own object when it starts.
    Ref<UiToggle> m_Toggle;

    void reflect(Reflector& r) override;
    /// Subscribes to the toggle; on when its value is stored, otherwise stores 0 and goes off.
    void start() override;
    /// On: store the value; off: store 0.
    void ToggleValueChanged();

  protected:
    explicit LevelToggle(int value) : value_(value) {}

  private:
    int value_;
};

class Normal : public LevelToggle {
  public:
    Normal() : LevelToggle(2) {}
};

class Hard : public LevelToggle {
  public:
    Hard() : LevelToggle(3) {}
};

class Extreme : public LevelToggle {
  public:
    Extreme() : LevelToggle(4) {}
};

class Practice : public LevelToggle {
  public:
    Practice() : LevelToggle(5) {}
};

} // namespace nl
