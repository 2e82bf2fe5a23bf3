/*
 * Holds the day state and the scene references that a transition works on, with newDay as the
 * entry point. The references are of three kinds: objects that are switched or moved, components
 * that are enabled or adjusted, and markers whose position or rotation is read. One enemy
 * therefore appears several times: Muldra is the object, MuldraAI the script, MuldraRig the body
 * and RespawnPointMuldra its morning place. The private methods are the steps and helpers that
 * newDay runs between its waits.
 */
#pragma once
// The day cycle: owns the day counter and the transition that follows every lost day (a new
// morning for days 2 to 5, the game over when the counter reaches 6).
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Animator;
class Camera;
class CameraFollow;
class CharacterCapsule;
class CharacterControl;
class Collider;
class DayReset;
class FixedTouchField;
class GameOver;
class Grandpa;
class JoyStick;
class MobileInput;
class Muldra;
class NavAgent;
class NOS;
class PhysicsBody;
class SceneObject;
class SoundSource;
class StartCam;
class StartNewDay;
class UiImage;
class WispethAI;
class WispethRaycast;
class handObjectMoves;

class DaysManager : public Behaviour {
  public:
    // Defaulted in the .cpp, where the headers of the referenced classes are included; here those
    // classes are only forward declared.
    DaysManager();
    ~DaysManager() override;

    Ref<CharacterControl> Player;
    Ref<SceneObject> PlayerT;
    Ref<PhysicsBody> PlayerRig;
    Ref<CharacterCapsule> Char;
    Ref<SceneObject> Canvas;
    // On from the start of newDay until morningWakeUp or gameOverScene switches it off.
    Ref<SceneObject> Canvas2;
    // A float, but compared for equality with whole days, so it must hold whole numbers. StartCam
    // reads it too, to choose the title at scene start.
    float DaysCounter = 1;
    // The day flags mirror the counter but are set separately, by start and setDayFlags; changing
    // the counter alone does not update them.
    bool Day1 = false;
    bool Day2 = false;
    bool Day3 = false;
    bool Day4 = false;
    bool Day5 = false;
    bool GameOver = false;
    Ref<SceneObject> Day2Text;
    Ref<SceneObject> Day3Text;
    Ref<SceneObject> Day4Text;
    Ref<SceneObject> Day5Text;
    Ref<SceneObject> PlayerStartPosition;
    Ref<Camera> PlayerCam;
    Ref<SceneObject> Muldra;
    Ref<SceneObject> Grandpa;
    Ref<SceneObject> NOS;
    Ref<SceneObject> Wispeth;
    Ref<JoyStick> Joystick;
    Ref<MobileInput> MobileInputScript;
    Ref<Animator> PlayerAnim1;
    Ref<Animator> PlayerAnim2;
    Ref<FixedTouchField> TouchScreen;
    Ref<SceneObject> FootSteps;
    Ref<SceneObject> JumpscareCam1;
    Ref<SceneObject> JumpscareCam2;
    Ref<SceneObject> JumpscareCam3;
    Ref<SceneObject> JumpscareCam4;
    Ref<PhysicsBody> Jumpscare1Rig;
    Ref<PhysicsBody> Jumpscare2Rig;
    Ref<PhysicsBody> Jumpscare3Rig;
    Ref<PhysicsBody> Jumpscare4Rig;
    // Rest places of the four jumpscare cameras, matched by number; each new morning returns the
    // cameras to them.
    Ref<SceneObject> JsTrans1;
    Ref<SceneObject> JsTrans2;
    Ref<SceneObject> JsTrans3;
    Ref<SceneObject> JsTrans4;
    // Qualified: the enemies' object fields above share the class names.
    Ref<nl::Muldra> MuldraAI;
    Ref<nl::Grandpa> GrandpaAI;
    Ref<WispethAI> WispethAIScript;
    Ref<nl::NOS> NOSAI;
    Ref<SceneObject> StartCamera;
    Ref<SceneObject> BlackScreenObject;
    Ref<StartCam> StartCameraManager;
    Ref<SceneObject> MainCam;
    Ref<SceneObject> JoystickOB;
    Ref<SceneObject> Touch;
    Ref<SceneObject> Settings;
    Ref<SceneObject> CrouchStandController;
    // Hidden for days 2 and 3 and in the game over, shown at the hand-over of days 4 and 5.
    Ref<SceneObject> Day4Blood;
    Ref<SceneObject> MainCameraHolder;
    Ref<SceneObject> MuldraGameoverPos;
    Ref<SceneObject> GranpaGameoverPos;
    Ref<SceneObject> NOSGameoverPos;
    Ref<SceneObject> WispethGameoverPos;
    Ref<SceneObject> GameOverCam;
    Ref<nl::GameOver> GAMEOVERSCRIPT;
    Ref<DayReset> Reset;
    Ref<PhysicsBody> MuldraRig;
    Ref<PhysicsBody> GrandpaRig;
    Ref<PhysicsBody> NOSRig;
    Ref<PhysicsBody> WispethRig;
    Ref<SceneObject> Enemies;
    Ref<SceneObject> GameOverEnemies;
    Ref<UiImage> WispethBlood;
    Ref<Animator> Shake;
    Ref<SoundSource> WispethSound;
    Ref<Camera> WispethCam;
    Ref<Collider> CamCol;
    Ref<PhysicsBody> CamRig;
    // Only the position of a respawn point is used, whereas the game-over places also give the
    // rotation.
    Ref<SceneObject> RespawnPointMuldra;
    Ref<SceneObject> RespawnPointGrandpa;
    Ref<SceneObject> RespawnPointNOS;
    Ref<WispethRaycast> RayWispeth;
    Ref<SceneObject> HideButton;
    Ref<SceneObject> UnhideButton;
    Ref<SceneObject> HideButton1;
    Ref<SceneObject> UnhideButton1;
    Ref<SceneObject> HideButton2;
    Ref<SceneObject> UnhideButton2;
    Ref<CameraFollow> Posss;
    Ref<SceneObject> FloorBlood;
    Ref<handObjectMoves> HandItems;
    Ref<SceneObject> HideCam1;
    Ref<SceneObject> HideCam2;
    Ref<SceneObject> StartButton;
    Ref<SceneObject> Cam;
    // The ghost's agent. It is disabled and its speed set to 0 when the stored choice is 0.
    Ref<NavAgent> WispethAIn;
    Ref<SceneObject> WispethRespawn;
    Ref<StartNewDay> Dayschecker;
    // Enabled by gameOverScene; the mornings do not touch it.
    Ref<Animator> Box;

    void reflect(Reflector& r) override;
    /// Day 1 flag set, days 2 to 5 cleared; the counter keeps its scene value.
    void start() override;

    /// The transition after a lost day: counter +1 at once, then the block of the new counter
    /// value (new morning at 10 s and hand-over at 13 s, or the game over). Started by name.
    Sequence newDay();

  private:
    // Takes 1 to 6, where 6 means the game over.
    void setDayFlags(int day);
    void setControlsActive(bool on);
    void setHideButtonsActive(bool on);
    void setEnemyBehavioursEnabled(bool on);
    void setEnemiesActive(bool on);
    void placeAt(const Ref<SceneObject>& object, const Ref<SceneObject>& placement);
    void morningLockDown(int day);
    // Takes 2 to 5 only; other values would read outside the title array.
    void morningRespawn(int day);
    void returnJumpscareCams();
    void morningWakeUp();
    void morningRelease();
    // Call after setEnemiesActive(false), because unknown stored values leave the enemies as they
    // are.
    void applyEnemySelection();
    void applyNosAndGhostSelection(const SettingsStore& store);
    void morningHandOver(int day);
    void gameOverLockDown();
    void gameOverScene();
};

} // namespace nl
