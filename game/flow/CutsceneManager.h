#pragma once
// The ten-second cutscene after the lever puzzle, with its skip button.
#include "game/player/handObjectMoves.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class CutsceneManager : public Behaviour {
  public:
    Ref<SceneObject> SkipButton;
    Ref<SceneObject> CutSceneCam;
    Ref<SceneObject> Player;
    /// The in-game user interface.
    Ref<SceneObject> Canvas;
    /// The settings (pause) button.
    Ref<SceneObject> Settings;
    Ref<SceneObject> CrouchStand;
    Ref<SceneObject> Drops;
    /// The group of enemies.
    Ref<SceneObject> Enemies;
    /// The hand sway, held still during the cutscene.
    Ref<handObjectMoves> HandItems;

    void reflect(Reflector& r) override;
    /// Starts the cutscene (called by the lever puzzle).
    void OnTask();
    /// Gives control back at once; the running cutscene's last step later changes nothing.
    void Skip();

    /// Enemies away, after 1 s the cutscene camera and skip button, after 10 s back to play.
    Sequence Cutscene();

  private:
    void backToPlay();
};

} // namespace nl
