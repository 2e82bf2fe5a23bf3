#pragma once
// The menu scene's buttons: title, setup, credits and loading states, and quitting.
#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class MainMenu : public Behaviour {
  public:
    Ref<SceneObject> Playbtn;
    Ref<SceneObject> Quitbtn;
    Ref<Animator> Logo;
    Ref<SceneObject> BackBtn;
    Ref<SceneObject> LogoBtn;
    Ref<SceneObject> Toggles;
    Ref<SceneObject> GOBUTTON;
    Ref<SceneObject> Korvex;
    Ref<SceneObject> LoadingText;
    Ref<SceneObject> QualityToggles;
    Ref<SceneObject> EnemiesToggles;
    Ref<SceneObject> Credits;
    Ref<SceneObject> CreditMenu;

    void reflect(Reflector& r) override;
    /// The title state; graphics quality 1 until the quality controls apply the stored one.
    void start() override;

    /// Opens the setup screen with the quality and enemy controls.
    void PLAY();
    /// Back from the setup screen to the title.
    void Back();
    /// Opens the credits panel with the two link buttons.
    void Creditss();
    /// Closes the credits panel.
    void UnCredits();
    /// Writes "QUIT!" to the debug log and quits the app.
    void Quit();
    /// Shows the loading text and loads the intro 2 seconds later.
    void GOOO();

    /// Waits 2 seconds, then loads the intro scene.
    Sequence WaitForLoad();

  private:
    void showTitle();
};

} // namespace nl
