/*
 * Runs one chasing enemy from frame to frame. update() measures the distances, casts the sight
 * ray, then lets the chase, patrol, idle and lure steps act in turn, each reading flags that an
 * earlier one may have changed. The steps steer the nav agent and the animator and leave the
 * waiting to named sequences, which write the same flags when their time is up; the patrol resumes
 * through Walk(). measure() has to come first, since the later steps rely on its distances and
 * direction. LuredEnemy adds the run to a noise, which gives way to a chase.
 */
#include "game/enemies/ChasingEnemy.h"

#include "game/menus/SettingsKeys.h"
#include "game/player/CrouchBlock.h"
#include "game/player/HidePlayer.h"
#include "game/player/PITIO.h"
#include "platform/animation/Animator.h"
#include "platform/animation/MomSkin.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/PhysicsWorld.h"

namespace nl {

// Index i must mean the same point here and in dists(): measure() and Walk() pair the two arrays
// by position.
std::array<Ref<SceneObject>*, 9> ChasingEnemy::navs() {
    return {&nav1, &nav2, &nav3, &nav4, &nav5, &nav6, &nav7, &nav8, &nav9};
}

// Pointers, so that measure() can fill the separately named fields in one loop.
std::array<float*, 9> ChasingEnemy::dists() {
    return {&Dis1, &Dis2, &Dis3, &Dis4, &Dis5, &Dis6, &Dis7, &Dis8, &Dis9};
}

void ChasingEnemy::start() {
    if (variant_.startSetsSearching)
        searching = true;
    stoppingDistance(0.4f);
    walking = true;
    // The scene lists the layers to skip; from here on the mask holds the layers to hit. A second
    // inversion would turn it back.
    layerMask = layerMask.inverted();
    RandomNav();
}

void ChasingEnemy::RandomNav() {
    number = static_cast<float>(random().range(1, 18));
    // 1 or 2 is nav1, 3 or 4 nav2, ... 17 or 18 nav9.
    currentDest = *navs()[(static_cast<int>(number) - 1) / 2];
}

// Each step tests its flag when it is reached, so what an earlier step changed counts at once:
// a chase clears `walking` and `goitem` before the patrol and lure steps read them.
void ChasingEnemy::update() {
    measure();
    sightTest();
    if (chasing)
        chaseStep();
    if (walking)
        patrolStep();
    if (!walking && !searching && !chasing)
        idleSightStep();
    lureStep();
    surroundings();
}

void ChasingEnemy::measure() {
    const Vec3 offset = player->position() - object().position();
    aiDistance = glm::length(offset);
    // Stays zero when both stand on the same spot, where dividing by the length would give no
    // valid direction.
    toPlayer_ = aiDistance > 0.00001f ? offset / aiDistance : Vec3(0);
    auto points = navs();
    auto distances = dists();
    for (size_t i = 0; i < points.size(); ++i)
        *distances[i] = distanceTo(*points[i]);
    ItemDis = distanceTo(Itemlastseen);
}

float ChasingEnemy::distanceTo(const Ref<SceneObject>& placement) const {
    return glm::distance(object().position(), placement->position());
}

// Parallel to the line between the two positions: the offset moves the eye, not the aim. There
// is no view cone; the player is seen whenever nothing in the ray's layers stands between.
void ChasingEnemy::sightTest() {
    const PhysicsWorld* physics = scene().system<PhysicsWorld>();
    if (!physics)
        throw MissingReference("PhysicsWorld");
    const auto hit = physics->raycast(object().position() + rayCastOffset, toPlayer_,
                                      detectionDistance, layerMask);
    // Sight can start a chase but losing it does not end one. A hit on a wisp counts too, yet the
    // chase still heads for the player's position.
    if (hit && (hit->object->compareTag("Player") || hit->object->compareTag("wisp")))
        chasing = true;
}

void ChasingEnemy::chaseStep() {
    stoppingDistance(0.4f);
    chaseSeeSound();
    applyDifficultySpeed();
    clearLure();
    setMomSkin(true);
    dest = player->position();
    ai->setDestination(dest);
    agentSpeed(chaseSpeed);
    toSprint();
    searching = true;
    walking = false;
    // One more instance every chasing frame: the oldest ends the chase 15 s after it began.
    startSequence("chaseRoutine");
    // Has to come before the catch tests, because it decides which of them applies. At 2.8 m the
    // player is pulled out but not yet caught; at 2.4 m the cleared HidingCheck lets catchPlayer()
    // follow in the same frame.
    if (HideScript3Car->hiding && aiDistance <= 3) {
        HideScript3Car->UnHide();
        HidingCheck = false;
    }
    bedChecks();
    // In a crouch hole the enemy must come within 0.5 m, so a player 1 m inside is out of reach
    // although 2.5 m would do in the open.
    catchDistance = anyInhole() ? 0.5f : 2.5f;
    if (arrived()) {
        toIdle();
        agentSpeed(0);
    }
    if (catchDistance >= aiDistance && !HidingCheck)
        catchPlayer();
    if (catchDistance >= aiDistance && HidingCheck)
        hiddenCatch();
}

void ChasingEnemy::bedChecks() {
    for (const Ref<HidePlayer>* bed : {&HideScript, &HideScript2})
        if ((*bed)->hiding && aiDistance <= 0.4f)
            startSequence("UnderbedJumpscare");
    for (const Ref<HidePlayer>* bed : {&HideScript, &HideScript2}) {
        // The chase is given up early here. The waiting chaseRoutine instances must go as well, or
        // the oldest would still run out later and start AfterChase a second time.
        if ((*bed)->hiding && aiDistance >= 15) {
            chasing = false;
            startSequence("AfterChase");
            toIdle();
            stopSequence("chaseRoutine");
        }
    }
}

void ChasingEnemy::patrolStep() {
    aiAnim->setSpeed(1);
    setMomSkin(false);
    dest = currentDest->position();
    ai->setDestination(dest);
    agentSpeed(walkSpeed);
    toWalk();
    // A rest left over from before would otherwise end in mid-walk and call Walk() again.
    stopSequence("stayIdle");
    if (arrived()) {
        toIdle();
        agentSpeed(0);
    }
    proximityRule();
    crouchHoleRelease();
    // Started again every frame until stayIdle clears `walking` 0.1 s later.
    if (!WaitingToPatrol && atPatrolPoint())
        startSequence("AfterStop");
    // Comes after the crouch hole release, so a player who sits in a hole but in plain view is
    // chased all the same.
    sightTest();
    // Widens the arrival ring for the next frame. At 0.9 m from a point the usual 0.4 m is not
    // enough for atPatrolPoint(), but with 1.2 m the test passes one frame later. AfterStop2
    // narrows it again.
    for (float* d : dists())
        if (*d <= 1) {
            stoppingDistance(1.2f);
            break;
        }
}

void ChasingEnemy::idleSightStep() {
    aiAnim->resetTrigger("walk");
    aiAnim->resetTrigger("search");
    aiAnim->setTrigger("idle");
    aiAnim->setSpeed(1);
    sightTest();
}

void ChasingEnemy::surroundings() {
    // With both flags set, 30 wins because it is written last; with neither, the old length stays.
    // As this follows the lure step, the 35 m set there serves that step's own sight test and is
    // then replaced whenever a flag is set.
    if (Manager->Outside)
        detectionDistance = 40;
    if (Manager->Inside)
        detectionDistance = 30;
}

// The first crouch hole releases the player only within 4 m; the others at any distance.
void ChasingEnemy::crouchHoleRelease() {
    if ((aiDistance <= 4 && CrouchBlocker1->Inhole) || CrouchBlocker2->Inhole ||
        CrouchBlocker3->Inhole || CrouchBlocker4->Inhole || CrouchBlocker5->Inhole)
        chasing = false;
}

bool ChasingEnemy::anyInhole() const {
    return CrouchBlocker1->Inhole || CrouchBlocker2->Inhole || CrouchBlocker3->Inhole ||
           CrouchBlocker4->Inhole || CrouchBlocker5->Inhole;
}

bool ChasingEnemy::arrived() const { return ai->remainingDistance() <= ai->stoppingDistance; }

// Within stopping distance of any of the nine points, not only of the destination.
bool ChasingEnemy::atPatrolPoint() const {
    for (float d : {Dis1, Dis2, Dis3, Dis4, Dis5, Dis6, Dis7, Dis8, Dis9})
        if (ai->stoppingDistance >= d)
            return true;
    return false;
}

void ChasingEnemy::Walk() {
    aiAnim->setSpeed(1);
    WaitingToPatrol = true;
    stopSequence("AfterStop");
    stopSequence("stayIdle");
    agentSpeed(walkSpeed);
    // Tested in order, a later match overriding an earlier one; near none, the old point stays.
    auto points = navs();
    auto distances = dists();
    const int count = variant_.patrolPoints;
    // With nine points, standing at nav4 (i = 3) gives nav5, and at nav9 (i = 8) the remainder 9 %
    // 9 = 0 leads back to nav1. A point beyond the variant's count has no successor.
    for (int i = 0; i < count; ++i)
        if (*distances[i] <= 1)
            currentDest = *points[(i + 1) % count];
    walking = true;
    startSequence("AfterStop2");
}

void ChasingEnemy::RandomVoicee() {
    RandomVoice = static_cast<float>(random().range(1, 4));
    const Ref<SoundSource>* voices[] = {&MuldraV1, &MuldraV2, &MuldraV3, &MuldraV4};
    (*voices[static_cast<int>(RandomVoice) - 1])->play();
}

void ChasingEnemy::applyDifficultySpeed() {
    // Indexed by difficulty level, so levels 0 to 5 have an entry; level 4 plays at 1.5. This is
    // animation speed, not agent speed, and a value that is no level leaves it unchanged.
    static constexpr float kSpeeds[] = {1, 1.5f, 2, 2, 1.5f, 2};
    const int level = keys::Difficulty.read(settings());
    if (isDifficultyLevel(level))
        aiAnim->setSpeed(kSpeeds[level]);
}

void ChasingEnemy::setMomSkin(bool on) { MomSkin->setEnabled(on); }

void ChasingEnemy::toSprint() {
    aiAnim->resetTrigger("walk");
    aiAnim->resetTrigger("idle");
    aiAnim->resetTrigger("search");
    aiAnim->setTrigger("sprint");
}

void ChasingEnemy::toWalk() {
    aiAnim->resetTrigger("sprint");
    aiAnim->resetTrigger("idle");
    aiAnim->resetTrigger("search");
    aiAnim->setTrigger("walk");
}

void ChasingEnemy::toIdle() {
    aiAnim->resetTrigger("sprint");
    aiAnim->resetTrigger("walk");
    aiAnim->resetTrigger("search");
    aiAnim->setTrigger("idle");
}

void ChasingEnemy::agentSpeed(float speed) { ai->speed = speed; }

void ChasingEnemy::stoppingDistance(float distance) { ai->stoppingDistance = distance; }

void LuredEnemy::lureStep() {
    if (!goitem)
        return;
    searching = true;
    if (lureSetsSightLength())
        detectionDistance = 35;
    stoppingDistance(0.4f);
    applyDifficultySpeed();
    walking = false;
    setMomSkin(false);
    dest = Itemlastseen->position();
    ai->setDestination(dest);
    agentSpeed(chaseSpeed);
    toSprint();
    // A pending rest or stop would otherwise set `walking` again and pull the enemy back to its
    // patrol.
    stopSequence("stayIdle");
    stopSequence("AfterStop");
    stopSequence("AfterStop2");
    crouchHoleRelease();
    // A lure already within stopping distance ends at once; both tests may fire.
    if (ai->stoppingDistance >= ItemDis) {
        goitem = false;
        startSequence("AfterChase");
        toIdle();
        aiAnim->setSpeed(1);
    }
    // Covers a lure the agent cannot quite reach: with the lure 1.8 m away in a straight line and
    // the path used up, the first test fails but this one ends the run.
    if (ItemDis <= 2 && arrived()) {
        toIdle();
        goitem = false;
        startSequence("AfterChase");
    }
    sightTest();
}

void LuredEnemy::afterChaseEnd() {
    // Also forgets a lure set during the wait. Stopping the sequence by name ends a twin started
    // by the second arrival test, so the voice is not played twice.
    goitem = false;
    RandomVoicee();
    stopSequence("AfterChase");
}

void LuredEnemy::reflect(Reflector& r) {
    ChasingEnemy::reflect(r);
    r.field("goitem", goitem);
}

const SceneObject* ChasingEnemy::rayEye() const { return &object(); }

// Gives the same layers before and after start(): the field is inverted here until start() has
// inverted it for good.
LayerMask ChasingEnemy::rayLayers() const { return layersOnceStarted(*this, layerMask); }

// Must name the same tags as sightTest().
bool ChasingEnemy::looksFor(std::string_view tag) const { return tag == "Player" || tag == "wisp"; }

} // namespace nl
