// The chasing enemies' timed routines, the catch and the scene fields.
#include "game/enemies/ChasingEnemy.h"

#include "game/flow/DaysManager.h"
#include "game/items/Interact.h"
#include "game/player/CharacterControl.h"
#include "game/player/CrouchBlock.h"
#include "game/player/HidePlayer.h"
#include "game/player/PITIO.h"
#include "platform/animation/Animator.h"
#include "platform/animation/MomSkin.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/PhysicsBody.h"

namespace nl {

// Here, where every referenced class is complete.
ChasingEnemy::ChasingEnemy() : ChasingEnemy(Variant{}) {}
ChasingEnemy::ChasingEnemy(Variant variant) : variant_(variant) {}
ChasingEnemy::~ChasingEnemy() = default;

Sequence ChasingEnemy::stayIdle() {
    // Everything up to the wait runs as soon as the sequence is started, so `walking` is already
    // false when the starter goes on.
    WaitingForWalk = true;
    walking = false;
    proximityRule();
    // Follows the proximity rule so that a crouch hole can cancel a chase which that rule has just
    // begun.
    crouchHoleRelease();
    co_await wait(5);
    WaitingForWalk = false;
    // Harmless to a chase begun during the rest: Walk() sets `walking`, but chaseStep() clears it
    // again before the patrol step reads it. Walk() also stops the other rests that repeated
    // AfterStop instances started, so the first to finish decides.
    Walk();
}

// Every chasing frame starts one; the oldest ends after 15 s and stops all the others.
Sequence ChasingEnemy::chaseRoutine() {
    chasing = true;
    searching = true;
    co_await wait(15);
    // AfterChase begins a 5 s rest at once, so the patrol resumes about 20 s after the chase
    // began. The sight ray goes on meanwhile, and a player still in view is chased again.
    startSequence("AfterChase");
    toIdle();
    // At 60 frames a second about 900 instances are waiting by now. Left alone, they would each
    // end in turn and start AfterChase again.
    stopSequence("chaseRoutine");
    chasing = false;
}

Sequence ChasingEnemy::AfterStop() {
    co_await wait(0.1f);
    // The animator and agent stop before the rest begins, since stayIdle itself changes neither.
    toIdle();
    agentSpeed(0);
    startSequence("stayIdle");
}

Sequence ChasingEnemy::AfterStop2() {
    // Gives the enemy time to get clear of the point it leaves; without the pause, atPatrolPoint()
    // would match that same point at once and start another rest.
    co_await wait(6);
    WaitingToPatrol = false;
    // Undoes the 1.2 m that patrolStep() set near the point.
    stoppingDistance(0.4f);
}

Sequence ChasingEnemy::AfterChase() {
    setMomSkin(false);
    // The rest and this sequence both wait 5 s from here: the rest ends in Walk(), this one in the
    // variant's afterChaseEnd().
    startSequence("stayIdle");
    walking = false;
    agentSpeed(0);
    co_await wait(5);
    afterChaseEnd();
}

void ChasingEnemy::catchPlayer() {
    aiAnim->setSpeed(1);
    setMomSkin(false);
    // The movement triggers are cleared so that none left pending competes with the jumpscare.
    aiAnim->resetTrigger("walk");
    aiAnim->resetTrigger("idle");
    aiAnim->resetTrigger("search");
    hideText->setActive(false);
    stopHideText->setActive(false);
    aiAnim->resetTrigger("sprint");
    aiAnim->setBool("Jumpscare", true);
    agentSpeed(0);
    chasing = false;
    if (variant_.catchClearsSearching)
        searching = false;
    JumpscareCam->setActive(true);
    // The variants differ in when the carried item falls: here, before the hand-over, or as the
    // last step of the catch.
    if (!variant_.catchClearsSearching)
        PlayerScript->DropAll();
    Canvas->setActive(true);
    for (const Ref<SceneObject>* control : {&Joystick, &Settings, &Crosshair, &TouchScreen, &CrouchStand})
        (*control)->setActive(false);
    HitbyMuldra = true;
    // Its first part hands the day over before the catch finishes.
    startSequence("PlayerRes");
    // Set after PlayerRes has run up to its first wait, so nothing the hand-over does to the
    // controller by then can undo it.
    PlayerScript->canMove = false;
    PlayerScript->lookXLimit = 0;
    if (variant_.catchClearsSearching)
        PlayerScript->DropAll();
}

Sequence ChasingEnemy::PlayerRes() {
    // One of the two ways is taken, before the wait, so the day changes hands even if
    // hiddenCatch() stops this sequence later.
    if (variant_.handOverThroughPlayer)
        PlayerScript->DeadPlayer();
    else
        DaysScript->startSequence("newDay");
    co_await wait(1);
    // The order matters: a kinematic body does not respond to impulses. The push follows the
    // enemy's facing, and a body of 1 kg would gain 2 m/s from it.
    CamRig->isKinematic = false;
    CamRig->addImpulse(2.f * object().forward());
    startSequence("RagdollStopp");
    // Repeated a second after the catch, so that controls switched on again in the meantime go
    // off.
    for (const Ref<SceneObject>* control : {&Settings, &Joystick, &CrouchStand, &Crosshair})
        (*control)->setActive(false);
}

Sequence ChasingEnemy::RagdollStopp() {
    co_await wait(1);
    // This is the body on the enemy's own object, not the camera's; it is stilled about 2 s after
    // the catch.
    PhysicsBody* body = object().get<PhysicsBody>();
    if (!body)
        throw MissingReference("PhysicsBody");
    body->setVelocity(Vec3(0));
}

// `chasing` stays set, so this runs again every frame until the day cycle disables the enemy;
// each repetition's UnderbedJumpscare keeps the enemy standing.
void ChasingEnemy::hiddenCatch() {
    // Cancels what is left of an open catch, so its camera push does not mix with the scene at the
    // bed.
    stopSequence("PlayerRes");
    aiAnim->resetTrigger("walk");
    aiAnim->resetTrigger("search");
    aiAnim->setTrigger("idle");
    startSequence("UnderbedJumpscare");
    disableOtherEnemies();
}

Sequence ChasingEnemy::UnderbedJumpscare() {
    // This part runs at once on each start, the rest 3 s later. As the chase starts an instance
    // per frame, some 180 may be waiting at 60 frames a second when the first moves on.
    aiAnim->setSpeed(1);
    setMomSkin(false);
    agentSpeed(0);
    aiAnim->setTrigger("idle");
    aiAnim->resetTrigger("walk");
    aiAnim->resetTrigger("sprint");
    aiAnim->resetTrigger("search");
    co_await wait(3);
    standBesideTheBed();
    PlayerScript->DropAll();
    // The object is switched on first, so that play() reaches an active animator.
    BlackScreen->object().setActive(true);
    BlackScreen->play("blackL");
    // Looking around is disabled before the view is turned, or the player could turn it away
    // again.
    HideCam1->lookSpeed = 0;
    HideCam2->lookSpeed = 0;
    HideCam1->object().setRotation(StopDisBed1->rotation());
    // A waiting stayIdle would call Walk() and send the enemy off from the bed in the middle of
    // the scene; the others would change its speed, flags or animation.
    for (const char* name : {"chaseRoutine", "stayIdle", "AfterChase", "AfterStop", "AfterStop2"})
        stopSequence(name);
    aiAnim->setTrigger("bed");
    // Clears the "idle" that this sequence and hiddenCatch() keep setting during the 3 s wait,
    // leaving "bed" as the one to act on.
    for (const char* trigger : {"idle", "walk", "sprint", "search"})
        aiAnim->resetTrigger(trigger);
    UnderbedSound->play();
    for (const Ref<SceneObject>* control :
         {&Joystick, &CrouchStand, &TouchScreen, &Settings, &UnhideButton1, &UnhideButton2})
        (*control)->setActive(false);
    PlayerScript->canMove = false;
    PlayerScript->lookXLimit = 0;
    DaysScript->startSequence("newDay");
    // All instances: those the later frames started never reach the hand-over.
    stopSequence("UnderbedJumpscare");
}

// The enemy steps to the placement beside the bed the player hides under and faces it, so the
// face it lowers to the gap is at arm's length from the view under the bed. A scene without
// these placements skips the step, never the hand-over after it.
void ChasingEnemy::standBesideTheBed() {
    const HidePlayer* second = HideScript2.get();
    // The second placement is chosen while the second bed is in use, and the first in all other
    // cases. If the chosen one is unset, the other is not tried instead.
    const SceneObject* beside = second && second->hiding ? StopDisBed2.get() : StopDisBed1.get();
    if (!beside || !ai.get())
        return;
    ai->warp(beside->position());
    // Set separately, since warp() is given a position and no facing.
    object().setRotation(beside->rotation());
}

Sequence ChasingEnemy::ResetAI() {
    // Keeps the idle sight step off during the 2 s before the patrol starts. The enemy then heads
    // for whatever `currentDest` holds, as no new point is drawn here.
    searching = true;
    agentSpeed(1);
    setMomSkin(false);
    co_await wait(2);
    walking = true;
}

Sequence ChasingEnemy::Emerngency() {
    co_await wait(variant_.emergencyWait);
    stoppingDistance(0.4f);
}

void ChasingEnemy::reflect(Reflector& r) {
    Behaviour::reflect(r);
    reflectState(r);
    reflectScene(r);
    reflectPlaces(r);
    reflectMethods(r);
}

void ChasingEnemy::reflectState(Reflector& r) {
    r.field("ai", ai);
    r.field("nav1", nav1);
    r.field("nav2", nav2);
    r.field("nav3", nav3);
    r.field("nav4", nav4);
    r.field("nav5", nav5);
    r.field("nav6", nav6);
    r.field("nav7", nav7);
    r.field("nav8", nav8);
    r.field("nav9", nav9);
    r.field("aiAnim", aiAnim);
    r.field("walkSpeed", walkSpeed);
    r.field("chaseSpeed", chaseSpeed);
    r.field("minIdleTime", minIdleTime);
    r.field("maxIdleTime", maxIdleTime);
    r.field("idleTime", idleTime);
    r.field("detectionDistance", detectionDistance);
    r.field("catchDistance", catchDistance);
    r.field("searchDistance", searchDistance);
    r.field("minChaseTime", minChaseTime);
    r.field("maxChaseTime", maxChaseTime);
    r.field("minSearchTime", minSearchTime);
    r.field("maxSearchTime", maxSearchTime);
    r.field("jumpscareTime", jumpscareTime);
    r.field("walking", walking);
    r.field("chasing", chasing);
    r.field("searching", searching);
    r.field("WaitingForWalk", WaitingForWalk);
    r.field("WaitingToPatrol", WaitingToPatrol);
}

void ChasingEnemy::reflectScene(Reflector& r) {
    r.field("player", player);
    r.field("currentDest", currentDest);
    r.field("dest", dest);
    r.field("rayCastOffset", rayCastOffset);
    r.field("deathScene", deathScene);
    r.field("aiDistance", aiDistance);
    r.field("hideText", hideText);
    r.field("stopHideText", stopHideText);
    r.field("JumpscareCam", JumpscareCam);
    r.field("Canvas", Canvas);
    r.field("CamRig", CamRig);
    r.field("Pickup", Pickup);
    r.field("Itemlastseen", Itemlastseen);
    // What the scene supplies here are the layers to skip, which start() inverts.
    r.field("layerMask", layerMask);
    r.field("ChaseTheme", ChaseTheme);
    r.field("IncreaseRate", IncreaseRate);
    r.field("DecreaseRate", DecreaseRate);
    r.field("PlayerScript", PlayerScript);
    r.field("PickupScript", PickupScript);
    r.field("Joystick", Joystick);
    r.field("CrouchStand", CrouchStand);
    r.field("Settings", Settings);
    r.field("Crosshair", Crosshair);
    r.field("HitbyMuldra", HitbyMuldra);
    r.field("DaysScript", DaysScript);
    r.field("MomSkin", MomSkin);
}

void ChasingEnemy::reflectPlaces(Reflector& r) {
    r.field("Dis1", Dis1);
    r.field("Dis2", Dis2);
    r.field("Dis3", Dis3);
    r.field("Dis4", Dis4);
    r.field("Dis5", Dis5);
    r.field("Dis6", Dis6);
    r.field("Dis7", Dis7);
    r.field("Dis8", Dis8);
    r.field("Dis9", Dis9);
    r.field("number", number);
    r.field("MuldraV1", MuldraV1);
    r.field("MuldraV2", MuldraV2);
    r.field("MuldraV3", MuldraV3);
    r.field("MuldraV4", MuldraV4);
    r.field("CrouchBlocker1", CrouchBlocker1);
    r.field("CrouchBlocker2", CrouchBlocker2);
    r.field("CrouchBlocker3", CrouchBlocker3);
    r.field("CrouchBlocker4", CrouchBlocker4);
    r.field("CrouchBlocker5", CrouchBlocker5);
    r.field("ItemDis", ItemDis);
    r.field("RandomVoice", RandomVoice);
    r.field("HideScript", HideScript);
    r.field("HideScript2", HideScript2);
    r.field("UnderbedSound", UnderbedSound);
    r.field("StopDisBed1", StopDisBed1);
    r.field("StopDisBed2", StopDisBed2);
    r.field("HidingCheck", HidingCheck);
    r.field("TouchScreen", TouchScreen);
    r.field("UnhideButton1", UnhideButton1);
    r.field("UnhideButton2", UnhideButton2);
    r.field("HideCam1", HideCam1);
    r.field("HideCam2", HideCam2);
    r.field("BlackScreen", BlackScreen);
    r.field("Manager", Manager);
    r.field("HideScript3Car", HideScript3Car);
}

// The strings passed to startSequence() and stopSequence() are these names, so a renamed entry
// needs its callers changed too; the compiler does not check them. UnderbedJumpscare and ResetAI
// are virtual, so their pointers reach a variant's override.
void ChasingEnemy::reflectMethods(Reflector& r) {
    r.op("Walk", &ChasingEnemy::Walk);
    r.op("RandomNav", &ChasingEnemy::RandomNav);
    r.op("RandomVoicee", &ChasingEnemy::RandomVoicee);
    r.sequence("stayIdle", &ChasingEnemy::stayIdle);
    r.sequence("chaseRoutine", &ChasingEnemy::chaseRoutine);
    r.sequence("AfterStop", &ChasingEnemy::AfterStop);
    r.sequence("AfterStop2", &ChasingEnemy::AfterStop2);
    r.sequence("AfterChase", &ChasingEnemy::AfterChase);
    r.sequence("PlayerRes", &ChasingEnemy::PlayerRes);
    r.sequence("RagdollStopp", &ChasingEnemy::RagdollStopp);
    r.sequence("UnderbedJumpscare", &ChasingEnemy::UnderbedJumpscare);
    r.sequence("ResetAI", &ChasingEnemy::ResetAI);
    r.sequence("Emerngency", &ChasingEnemy::Emerngency);
}

} // namespace nl
