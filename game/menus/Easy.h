#pragma once
// The setup screen's level controller: the level drop-down, the six tip boxes, and the enemy
// choices the hardest levels and Practice force and lock.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiDropdown.h"
#include "platform/ui/UiToggle.h"

namespace nl {

class Easy : public Behaviour {
  public:
    Ref<SceneObject> Muldra;
    Ref<SceneObject> Grandpa;
    Ref<SceneObject> Parent;
    Ref<SceneObject> Nos;
    /// Entries 0 Easy, 1 Normal, 2 Hard, 3 Extreme, 4 Nightmare, 5 Practice.
    Ref<UiDropdown> dropdownOptions;
    Ref<UiToggle> NosTog;
    Ref<UiToggle> WispethTogg;
    Ref<SceneObject> Wispeth;
    Ref<UiDropdown> Both;
    Ref<SceneObject> TipboxEasy;
    Ref<SceneObject> TipboxNormal;
    Ref<SceneObject> TipboxHard;
    Ref<SceneObject> TipboxExtreme;
    Ref<SceneObject> TipboxPractice;
    Ref<SceneObject> TipboxNightmare;

    void reflect(Reflector& r) override;
    /// Sets the time scale to 1.
    void start() override;
    /// In the first frame only: restores the screen from the stored "Difficulty" (an unknown
    /// value changes nothing). It waits for the update so that the enemy controls, which start
    /// in the same frame in any order, have restored their own values first and the level's
    /// forced choices win.
    void update() override;
    /// Stores the chosen entry's level and forces, locks or frees the enemy controls.
    void diffOptions();

  private:
    void showOnlyTipbox(const Ref<SceneObject>& shown);
    void freeEnemyControls();
    void showChosenChasers();
    void forceAllChasers();
    void practice();
    void restoreFreeLevel(int entry);
    void restore();

    bool restored_ = false;
};

} // namespace nl
