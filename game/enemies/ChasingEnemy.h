#pragma once
// The three chasing enemies share one decision step, one set of sequences and one catch: patrol
// nine points and rest at each, cast one sight ray at the player every frame, sprint after the
// player when it reaches them, give up after 15 seconds, and end the day when close enough.
// Each variant states what it does differently through `Variant` and a few hooks; the state the
// other behaviours write from outside (hiding places, day cycle, scene setup, lures, knock-out)
// keeps its names here.
#include "game/RayUser.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <array>
#include <string>

namespace nl {

class Animator;
class CharacterControl;
class CrouchBlock;
class DaysManager;
class HidePlayer;
class Interact;
class MomSkin;
class NavAgent;
class PITIO;
class PhysicsBody;
class SoundSource;

class ChasingEnemy : public Behaviour, public RayUser {
  public:
    ChasingEnemy();
    ~ChasingEnemy() override;

    Ref<NavAgent> ai;
    Ref<SceneObject> nav1, nav2, nav3, nav4, nav5, nav6, nav7, nav8, nav9;
    /// Triggers "walk", "sprint", "idle", "search", "bed"; bool "Jumpscare".
    Ref<Animator> aiAnim;
    /// Agent speed while patrolling, metres per second.
    float walkSpeed = 1.5f;
    /// Agent speed while chasing or running to a lure; scene value, set per difficulty level.
    float chaseSpeed = 0;
    float minIdleTime = 0, maxIdleTime = 0, idleTime = 0;
    /// Length of the sight ray, metres; scene value, overwritten by the scene setup.
    float detectionDistance = 0;
    /// Straight-line distance at or below which a chase catches the player, metres.
    float catchDistance = 2.5f;
    float searchDistance = 0, minChaseTime = 0, maxChaseTime = 0, minSearchTime = 0,
          maxSearchTime = 0, jumpscareTime = 0;
    /// Patrolling towards the current patrol point.
    bool walking = false;
    /// Chasing the player; cleared from outside at game over and by the knock-out.
    bool chasing = false;
    /// Set when chasing, lured or reset for a new day; keeps the idle sight step off.
    bool searching = false;
    /// Resting at a patrol point.
    bool WaitingForWalk = false;
    /// True for 6 seconds after leaving a patrol point: no arrival test meanwhile.
    bool WaitingToPatrol = false;
    Ref<SceneObject> player;
    Ref<SceneObject> currentDest;
    Vec3 dest{0};
    /// Added to the enemy's position for the sight ray's origin (an eye height), metres.
    Vec3 rayCastOffset{0, 1.5f, 0};
    std::string deathScene;
    /// Distance to the player this frame, metres.
    float aiDistance = 0;
    Ref<SceneObject> hideText, stopHideText;
    Ref<SceneObject> JumpscareCam, Canvas;
    /// The body of the camera the player sees at the catch (the jumpscare camera's), pushed a
    /// second later so the view tips over.
    Ref<PhysicsBody> CamRig;
    Ref<Interact> Pickup;
    /// The lure point shared with every noise source.
    Ref<SceneObject> Itemlastseen;
    /// Layers the sight ray ignores until start; from then on the layers it hits.
    LayerMask layerMask{256};
    Ref<SoundSource> ChaseTheme;
    float IncreaseRate = 0, DecreaseRate = 0;
    Ref<CharacterControl> PlayerScript;
    Ref<Interact> PickupScript;
    Ref<SceneObject> Joystick, CrouchStand, Settings, Crosshair;
    bool HitbyMuldra = false;
    Ref<DaysManager> DaysScript;
    /// Turns the head towards the player; on only while chasing.
    Ref<nl::MomSkin> MomSkin;
    float Dis1 = 0, Dis2 = 0, Dis3 = 0, Dis4 = 0, Dis5 = 0, Dis6 = 0, Dis7 = 0, Dis8 = 0, Dis9 = 0;
    /// The last patrol-point draw, 1..18.
    float number = 0;
    Ref<SoundSource> MuldraV1, MuldraV2, MuldraV3, MuldraV4;
    Ref<CrouchBlock> CrouchBlocker1, CrouchBlocker2, CrouchBlocker3, CrouchBlocker4, CrouchBlocker5;
    /// Distance to the lure point this frame, metres.
    float ItemDis = 0;
    /// The last voice draw, 1..4.
    float RandomVoice = 0;
    Ref<HidePlayer> HideScript, HideScript2;
    Ref<SoundSource> UnderbedSound;
    Ref<SceneObject> StopDisBed1, StopDisBed2;
    /// True while the player hides anywhere; set and cleared by the hiding places.
    bool HidingCheck = false;
    Ref<SceneObject> TouchScreen, UnhideButton1, UnhideButton2;
    Ref<CharacterControl> HideCam1, HideCam2;
    Ref<Animator> BlackScreen;
    Ref<PITIO> Manager;
    Ref<HidePlayer> HideScript3Car;

    void reflect(Reflector& r) override;
    const SceneObject* rayEye() const override;
    LayerMask rayLayers() const override;
    bool looksFor(std::string_view tag) const override;
    void start() override;
    /// The decision step: measure, sight, chase, patrol, idle sight, lure, surroundings.
    void update() override;

    /// Leaves the current patrol point for the next one in the cycle.
    void Walk();
    /// Draws the patrol point to walk to, each with the same chance.
    void RandomNav();
    /// Plays one of the four voices at random.
    void RandomVoicee();

    Sequence stayIdle();
    Sequence chaseRoutine();
    Sequence AfterStop();
    Sequence AfterStop2();
    Sequence AfterChase();
    Sequence PlayerRes();
    Sequence RagdollStopp();
    virtual Sequence UnderbedJumpscare();
    /// Virtual, so a test double can record the restarts the day cycle asks for.
    virtual Sequence ResetAI();
    Sequence Emerngency();

  protected:
    /// What a variant does differently, as plain facts.
    struct Variant {
        bool startSetsSearching = true;
        /// Patrol points in the successor rule (the cycle nav1 .. navN, nav1).
        int patrolPoints = 9;
        /// The catch also clears `searching` and drops the carried item last.
        bool catchClearsSearching = false;
        /// PlayerRes hands over through the player controller (a second drop) or directly.
        bool handOverThroughPlayer = true;
        float emergencyWait = 15;
    };
    explicit ChasingEnemy(Variant variant);

    // The hooks of the variants; the defaults do nothing.
    /// Chase step, right after the stopping distance: a see-sound object comes on.
    virtual void chaseSeeSound() {}
    /// Chase step: a lured enemy forgets its lure.
    virtual void clearLure() {}
    /// Patrol step and rest: the variant's own way of sensing the player.
    virtual void proximityRule() {}
    /// Lure step.
    virtual void lureStep() {}
    /// AfterChase after its wait.
    virtual void afterChaseEnd() = 0;
    /// The hidden catch switches the other two chasing enemies off.
    virtual void disableOtherEnemies() = 0;

    // Shared steps, named as the decision step names them.
    void sightTest();
    void crouchHoleRelease();
    bool anyInhole() const;
    bool arrived() const;
    bool atPatrolPoint() const;
    void applyDifficultySpeed();
    void setMomSkin(bool on);
    void standBesideTheBed();
    void toSprint();
    void toWalk();
    void toIdle();
    void agentSpeed(float speed);
    void stoppingDistance(float distance);
    /// 3D distance from the enemy to `placement`, metres.
    float distanceTo(const Ref<SceneObject>& placement) const;

  private:
    void measure();
    void chaseStep();
    void bedChecks();
    void patrolStep();
    void idleSightStep();
    void surroundings();
    void catchPlayer();
    void hiddenCatch();
    void reflectState(Reflector& r);
    void reflectScene(Reflector& r);
    void reflectPlaces(Reflector& r);
    void reflectMethods(Reflector& r);
    std::array<Ref<SceneObject>*, 9> navs();
    std::array<float*, 9> dists();

    Variant variant_;
    Vec3 toPlayer_{0};
};

/// A chasing enemy that also runs to noises: it has the lure flag.
class LuredEnemy : public ChasingEnemy {
  public:
    /// Lured: running to the lure point; set by the noise sources and the bear trap.
    bool goitem = false;

    void reflect(Reflector& r) override;

  protected:
    using ChasingEnemy::ChasingEnemy;
    /// Whether running to a lure sets the sight ray's length to 35 metres.
    virtual bool lureSetsSightLength() const { return true; }

    void clearLure() override { goitem = false; }
    void lureStep() override;
    void afterChaseEnd() override;
};

} // namespace nl
