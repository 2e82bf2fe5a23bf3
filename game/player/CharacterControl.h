#pragma once
// The first-person player: moves the character capsule from the stick's axes with gravity,
// turns the body and pitches the camera from the look drag, and owns the posture buttons, the
// pause and resume of the game screen, the drop-everything step and the hand-over on death.
// The same class drives the under-bed hiding view's camera rig.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiVec2.h"

namespace nl {

class AddforceItems;
class Animator;
class Camera;
class CharacterCapsule;
class CrouchBlock;
class DaysManager;
class EnterBearTrap;
class FixedTouchField;
class HidePlayer;
class Interact;
class JoyStick;
class MobileInput;
class UiRect;

class CharacterControl : public Behaviour {
  public:
    CharacterControl();
    ~CharacterControl() override;

  private:
    /// Speed of this frame's move, units per second; rewritten every frame and by the buttons.
    float walkingSpeed = 4;
    /// Speed used instead while left Shift is held, units per second.
    float runningSpeed = 4;

  public:
    /// Downward acceleration, units per second squared.
    float gravity = 0;
    /// The view camera; its object's local rotation receives the pitch.
    Ref<Camera> playerCamera;
    /// Degrees of turn per screen pixel of look drag; 0 disables looking.
    float lookSpeed = 2;
    /// Pitch limit in degrees either way; set to 75 at start.
    float lookXLimit = 0;

  private:
    /// Speed restored into walkingSpeed every frame while the stick is held.
    float normalSpeed = 3.5f;

  public:
    /// Read by the player hit sound; nothing sets it.
    bool PlayerGone = false;
    /// The player's animation; "Idleee" plays while the stick is idle.
    Ref<Animator> PlayerAnim;
    /// Movement input: x strafe right, y forward, each -1..1.
    UiVec2 RunAxis;
    /// Look input: drag in screen pixels since the last frame.
    UiVec2 LookAxis;

  private:
    /// The capsule on this object, fetched at start.
    Ref<CharacterCapsule> characterController;
    /// Current velocity, world units per second; the vertical part is never reset.
    Vec3 moveDirection{0};
    /// Current pitch in degrees.
    float rotationX = 0;

  public:
    /// When false: no horizontal movement and no looking; gravity still acts.
    bool canMove = true;
    Ref<SceneObject> walk_Btn;
    Ref<SceneObject> crouch_Button;
    Ref<SceneObject> stand_Button;
    /// The inventory.
    Ref<Interact> Pickup;
    Ref<SceneObject> pauseMenuScreen;
    /// True between Stop and Visible.
    bool isPaused = false;
    /// Footstep sound object, hidden on pause.
    Ref<SceneObject> Footsteps;
    /// The movement stick's user-interface object.
    Ref<SceneObject> Joystick;
    /// The look area's user-interface object.
    Ref<SceneObject> TouchScreen;
    Ref<MobileInput> MobileScript;
    Ref<FixedTouchField> TouchScript;
    /// The pause (settings) button.
    Ref<SceneObject> SettingsButton;
    /// Group holding the crouch and stand buttons.
    Ref<SceneObject> CrouchStandController;
    /// The stick handle image's rectangle; centred on resume.
    Ref<UiRect> Handler;
    Ref<DaysManager> DaysScript;
    /// The stick behaviour; its Idle flag is read every frame.
    Ref<JoyStick> JoystickScript;
    /// Posture animation: states "Crouch" and "Stand".
    Ref<Animator> PlayerC;
    Ref<SceneObject> HandButtons;
    Ref<SceneObject> Rings;
    Ref<SceneObject> NeedTexts;
    Ref<SceneObject> DropButtons;
    Ref<SceneObject> DoorsButtons;
    /// The three hiding places.
    Ref<HidePlayer> Hide;
    Ref<HidePlayer> Hide2;
    Ref<HidePlayer> Hide3;
    /// The bear trap; its PlayerStucked flag is read on resume.
    Ref<EnterBearTrap> Traps;
    /// The seven crawl-space volumes; their Inhole flags are read on resume.
    Ref<CrouchBlock> CrouchBlocker;
    Ref<CrouchBlock> CrouchBlocker2;
    Ref<CrouchBlock> CrouchBlocker3;
    Ref<CrouchBlock> CrouchBlocker4;
    Ref<CrouchBlock> CrouchBlocker5;
    Ref<CrouchBlock> CrouchBlocker6;
    Ref<CrouchBlock> CrouchBlocker7;
    bool Crouching = false;
    bool Standing = false;
    /// Changes how Sensitivity behaves during a pause; nothing clears it.
    bool StartingGame = true;
    /// The ten knock-away items, disabled by DropAll.
    Ref<AddforceItems> Addforce1;
    Ref<AddforceItems> Addforce2;
    Ref<AddforceItems> Addforce3;
    Ref<AddforceItems> Addforce4;
    Ref<AddforceItems> Addforce5;
    Ref<AddforceItems> Addforce6;
    Ref<AddforceItems> Addforce7;
    Ref<AddforceItems> Addforce8;
    Ref<AddforceItems> Addforce9;
    Ref<AddforceItems> Addforce10;

    void reflect(Reflector& r) override;
    void start() override;
    void update() override;

    /// Walking speed 4 (the same as Walk).
    void Run();
    /// Walking speed 4.
    void Walk();
    /// Speed 2, crouch posture.
    void Crouch();
    /// Speed 4, standing posture.
    void Stand();
    /// Sets the look speed (0 while paused once the game has started).
    void Sensitivity(float newSpeed);
    /// Pauses the game screen; re-applied every frame while paused.
    void Stop();
    /// Resumes, keeping the controls hidden while hiding, trapped or in a crawl space.
    void Visible();
    /// Disables the knock-away items and drops the carried item.
    void DropAll();
    /// Drops everything and starts the day cycle's "newDay".
    void DeadPlayer();
    /// Locks movement for 4 seconds.
    Sequence FallDamage();

    /// The speed of the next frame's move, units per second.
    float currentWalkingSpeed() const { return walkingSpeed; }
    /// The speed restored while the stick is held, units per second.
    float currentNormalSpeed() const { return normalSpeed; }
    /// The current velocity, units per second.
    Vec3 currentMoveDirection() const { return moveDirection; }
    /// The current pitch, degrees.
    float currentPitch() const { return rotationX; }

  private:
    void reflectMotion(Reflector& r);
    void reflectScreen(Reflector& r);
    void reflectSurroundings(Reflector& r);
    void reflectOperations(Reflector& r);
    void hideItemButtons();
    void resumeControls();
    void resumeRules();
};

} // namespace nl
