#pragma once
// A hiding place (under a bed, inside the car): offers a hide button while the player stands in
// its trigger volume and swaps the walking player for this place's hiding view.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class CharacterControl;
class Grandpa;
class JoyStick;
class Muldra;
class NOS;
class UiRect;
class handObjectMoves;

class HidePlayer : public Behaviour {
  public:
    HidePlayer();
    ~HidePlayer() override;

    /// Hide button, shown while the player is inside the volume.
    Ref<SceneObject> hideButton;
    /// Stop-hiding button, shown while hidden.
    Ref<SceneObject> stopHideButton;
    /// The walking player rig.
    Ref<SceneObject> normalPlayer;
    /// This place's hiding view rig (its own camera and controller).
    Ref<SceneObject> hidingPlayer;
    /// Chasing enemy 1.
    Ref<Muldra> MuldraScript;
    /// Chasing enemy 2.
    Ref<Grandpa> GrandpaScript;
    /// True while the player hides here.
    bool hiding = false;
    /// The movement stick.
    Ref<SceneObject> Joystick;
    /// The drop buttons.
    Ref<SceneObject> DropButton;
    /// The rig showing the carried item in the hand.
    Ref<SceneObject> HandItems;
    /// The stick behaviour; its Idle flag is set on hide and on unhide.
    Ref<JoyStick> JoystickScript;
    /// The crouch/stand button group.
    Ref<SceneObject> CSC;
    /// Chasing enemy 3.
    Ref<NOS> NosAI;
    /// The walking player's controller.
    Ref<CharacterControl> PlayerAcript;
    /// The stick handle image's rectangle; recentred on hide and on unhide.
    Ref<UiRect> Handler;
    /// The shotgun's shoot buttons; hidden on hide, they come back with the next pick-up.
    Ref<SceneObject> ShootButtons;
    /// The hand rig's follower, switched off while hidden.
    Ref<handObjectMoves> Handhold;

    void reflect(Reflector& r) override;
    void start() override;
    /// Shows the hide button when the player walks in.
    void onTriggerEnter(SceneObject& other) override;
    /// Hides it again when the player walks out.
    void onTriggerExit(SceneObject& other) override;

    /// Enters the hiding place: enemies told, controls away, hiding view on.
    void Hide();
    /// Leaves it (also called where the player is not hiding here): walking state re-asserted.
    void UnHide();

  private:
    void setHidingCheck(bool value);
    void recentreHandle();
};

} // namespace nl
