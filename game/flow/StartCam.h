#pragma once
// The opening of every day: black screen and the day's title, the opening camera move while the
// player cannot act, then control back to the player and the enemies released.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class AddforceItems;
class Animator;
class CameraFollow;
class CharacterControl;
class DaysManager;
class FixedTouchField;
class Grandpa;
class HidePlayer;
class Muldra;
class NavAgent;
class NOS;
class handObjectMoves;

class StartCam : public Behaviour {
  public:
    StartCam();
    ~StartCam() override;

    /// The opening camera rig.
    Ref<SceneObject> StartCamera;
    /// The day titles.
    Ref<SceneObject> Day1Text, Day2Text, Day3Text, Day4Text, Day5Text;
    /// Moves the opening camera: state "StartAnimation".
    Ref<Animator> CameraAnim;
    /// The on-screen controls and a panel of the in-game interface.
    Ref<SceneObject> Joystick, SettingsButton, CrouchStandController, Crosshair, Panel;
    /// The first-person camera rig.
    Ref<SceneObject> MainCam;
    Ref<DaysManager> Days;
    /// The black cover and its fade, state "black".
    Ref<SceneObject> BlackScreen;
    Ref<Animator> BlackScreenAnim;
    Ref<handObjectMoves> HandItems;
    Ref<SceneObject> Player;
    Ref<CharacterControl> PlayerScript;
    /// The black cover of the under-bed jumpscare, switched off.
    Ref<SceneObject> BlackScreenUnderbed;
    /// The drop buttons, switched on.
    Ref<SceneObject> Drops;
    Ref<Muldra> MuldraAI;
    Ref<Grandpa> GrandpaAI;
    Ref<NOS> NOSAI;
    Ref<FixedTouchField> TouchSceeen;
    Ref<AddforceItems> Addforce1, Addforce2, Addforce3, Addforce4, Addforce5, Addforce6, Addforce7,
        Addforce8, Addforce9, Addforce10;
    Ref<CameraFollow> FollowPlayerPos;
    /// The agents of Muldra, Grandpa and NOS.
    Ref<NavAgent> GAI, GRAI, NOSAaI;
    Ref<HidePlayer> HideScript1, HideScript2, HideScript3Car;

    void reflect(Reflector& r) override;
    /// The opening of the day the counter shows when the house starts.
    void start() override;

    /// The first day's opening, started at the house's start.
    Sequence Camera();
    /// A new morning's opening, started by the day cycle.
    Sequence CameraNew();

  private:
    Sequence opening(bool firstDay);
    void setControlsActive(bool on);
    void giveControlBack();
    void releaseEnemies();
    void reflectRest(Reflector& r);
};

} // namespace nl
