#pragma once
// The scene setup from the stored choices (enemy selection, music, ghost, difficulty level and
// the collectible), kept enforced every frame and re-applied at each new morning.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <array>

namespace nl {

class CharacterControl;
class DaysManager;
class Grandpa;
class Muldra;
class NOS;
class SceneObject;
class SoundSource;
class UiToggle;
class WispethAI;

class StartNewDay : public Behaviour {
  public:
    StartNewDay();
    ~StartNewDay() override;

    static constexpr int kBoardCount = 6;

    Ref<SceneObject> Muldra;
    Ref<SceneObject> Grandpa;
    Ref<SceneObject> NOS;
    Ref<SceneObject> Wispeth;
    // Qualified: the enemies' object fields above share the class names.
    Ref<nl::Muldra> MuldraAI;
    Ref<nl::Grandpa> GrandpaAI;
    Ref<nl::NOS> NosAI;
    Ref<WispethAI> WispethAII;
    /// Extra locks of the two hardest levels.
    Ref<SceneObject> ExtremeLocks;
    /// CreackFloor1..6: the creaky boards, switched in the pairs 1+6, 2+5, 3+4.
    std::array<Ref<SceneObject>, kBoardCount> boards;
    Ref<SoundSource> Music;
    Ref<UiToggle> MusicToggleIngame;
    Ref<CharacterControl> Player;
    Ref<DaysManager> Days;
    /// The hidden collectible, off once found in an earlier game.
    Ref<SceneObject> KX;

    void reflect(Reflector& r) override;
    /// Applies the stored choices once per scene load.
    void start() override;
    /// Keeps the ghost off when not chosen and the chasing enemies off on the Practice level.
    void update() override;

    /// Re-applies the enemy selection at a new morning, started by the day cycle.
    Sequence CheckDays();

  private:
    void applyMuldraSelector();
    void applyMusic();
    void applyGhostChoice();
    void applyLevel(int level);
    void switchChasersOff();
    void switchBoardPairs(bool first, bool second, bool third);
    void setFog(bool on);
};

} // namespace nl
