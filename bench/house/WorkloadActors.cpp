/*
 * Drives the moving parts of the workload: chasers run a small state machine over a patrol, the
 * ghost sets a new destination every frame, and the player's capsule follows a loop while casting
 * rays. start() caches the components that update() uses, so the object must already carry them
 * and the public pointers must be filled in. All three add to the counters they are given.
 */
#include "bench/house/WorkloadActors.h"

#include "platform/core/Scene.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/CharacterCapsule.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace nl::bench {
namespace {

constexpr float kRestSeconds = 5;
constexpr float kChaseSeconds = 15;
// A patrol point counts as reached this close (metres of path left).
constexpr float kArrival = 0.2f;
// A loop point counts as reached this close (metres, level distance).
constexpr float kLoopArrival = 0.05f;

Vec3 level(Vec3 v) { return {v.x, 0, v.z}; }

} // namespace

void PatrolChaser::start() {
    agent_ = object().get<NavAgent>();
    physics_ = scene().system<PhysicsWorld>();
    walkTo(0);
}

// Distances and sight are worked out in every state, though only Walking and Resting act on what
// is seen. A chase therefore goes on when the player is lost, and Cooling ignores the player until
// the rest is over.
void PatrolChaser::update() {
    measureDistances();
    const bool sees = seesPlayer();
    counts->sightings += sees;
    const double now = time().time;
    switch (state_) {
    case State::Walking:
        if (sees)
            beginChase();
        else if (!agent_->pathPending() && agent_->remainingDistance() <= kArrival) {
            state_ = State::Resting;
            restUntil_ = now + kRestSeconds;
        }
        break;
    case State::Resting:
        if (sees)
            beginChase();
        else if (now >= restUntil_)
            walkTo((point_ + 1) % spec->patrol.size());
        break;
    case State::Chasing:
        chase();
        break;
    // The chase left point_ alone, so the patrol resumes where it was broken off.
    case State::Cooling:
        if (now >= restUntil_)
            walkTo(point_);
        break;
    }
}

void PatrolChaser::measureDistances() {
    const Vec3 at = object().position();
    double sum = glm::distance(at, player->position()) + glm::distance(at, lure);
    for (size_t i = 0; i < 9 && i < spec->patrol.size(); ++i)
        sum += glm::distance(at, spec->patrol[i]);
    counts->distanceSum += sum;
}

bool PatrolChaser::seesPlayer() {
    const Vec3 eye = object().position() + spec->eye;
    const Vec3 target = player->position() + Vec3(0, playerEye, 0);
    const LayerMask mask{kDefaultRaycastLayers.bits & ~(1u << kWorkloadEnemyLayer)};
    const auto hit = physics_->raycast(eye, target - eye, spec->sightLength, mask);
    return hit && hit->object == player;
}

void PatrolChaser::walkTo(size_t point) {
    point_ = point;
    state_ = State::Walking;
    agent_->speed = spec->walkSpeed;
    agent_->setDestination(spec->patrol[point_]);
    ++counts->pathQueries;
}

void PatrolChaser::beginChase() {
    state_ = State::Chasing;
    agent_->speed = spec->chaseSpeed;
    ++counts->chases;
    chase();
}

// Runs once per chasing frame, so at 60 frames per second about 900 routines are waiting by the
// end of the 15 seconds.
void PatrolChaser::chase() {
    agent_->setDestination(player->position());
    ++counts->pathQueries;
    startSequence("chaseRoutine");
    ++counts->routinesStarted;
}

// Every routine lasts as long; the oldest ends first and ends the chase with all the others.
Sequence PatrolChaser::chaseRoutine() {
    co_await wait(kChaseSeconds);
    // Without this the routines of the later frames would wake one after another, each dropping
    // the path and starting the rest anew.
    stopSequence("chaseRoutine");
    agent_->resetPath();
    state_ = State::Cooling;
    restUntil_ = time().time + kRestSeconds;
}

void GhostFollower::start() { agent_ = object().get<NavAgent>(); }

void GhostFollower::update() {
    agent_->setDestination(player->position());
    ++counts->pathQueries;
}

void LoopWalker::start() {
    capsule_ = object().get<CharacterCapsule>();
    physics_ = scene().system<PhysicsWorld>();
}

void LoopWalker::update() {
    const std::vector<Vec3>& loop = workload->playerLoop;
    Vec3 to = level(loop[point_] - object().position());
    if (glm::length(to) < kLoopArrival) {
        point_ = (point_ + 1) % loop.size();
        to = level(loop[point_] - object().position());
    }
    const float length = glm::length(to);
    // Standing exactly on the point gives no direction: the last heading stays, and a division by
    // zero is avoided.
    if (length > 0)
        heading_ = to / length;
    // Capped at the distance left: a full step at 3.5 m/s and 60 frames per second is 0.058 m, but
    // with 0.055 m to go only that much is asked for.
    capsule_->move(heading_ * std::min(length, workload->playerSpeed * time().deltaTime));
    const Vec3 eye = object().position() + Vec3(0, workload->playerEye, 0);
    for (float probe : workload->probeLengths)
        counts->probeHits += physics_->raycast(eye, heading_, probe).has_value();
}

// Hits without a body or with a purely vertical normal push nothing. The impulse is scaled by the
// mass, so a 2 kg and a 20 kg prop both gain 1 m/s.
void LoopWalker::onCapsuleHit(const CapsuleHit& hit) {
    const Vec3 normal = level(hit.normal);
    if (!hit.body || glm::length(normal) == 0)
        return;
    // The contact normal points at the player: the prop is pushed the other way.
    hit.body->addImpulse(-glm::normalize(normal) * hit.body->mass * 1.f);
    ++counts->propsPushed;
}

} // namespace nl::bench
