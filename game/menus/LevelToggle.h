#pragma once
// A single-level toggle: an older way of storing one level with one toggle. Its value follows
// an older numbering (Normal 2, Hard 3, Extreme 4, Practice 5) that the house reads by the
// current one, so the Normal toggle plays Hard. A toggle whose level is not stored clears
// "Difficulty" to 0 when it starts.
#include "game/menus/StoredToggle.h"

namespace nl {

class LevelToggle : public StoredToggle {
  protected:
    explicit LevelToggle(int value) : StoredToggle(keys::Difficulty, value) {}
    /// Stores 0 and switches the toggle off.
    void notStoredAtStart() override;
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
