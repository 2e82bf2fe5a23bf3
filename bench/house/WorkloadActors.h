#pragma once
// The workload's actors: plain platform behaviours following the workload's rules exactly, so
// every run does the same work (no game behaviours take part).
#include "bench/house/Workload.h"
#include "platform/core/Behaviour.h"
#include "platform/physics/PhysicsTypes.h"

namespace nl {
class CharacterCapsule;
class NavAgent;
class PhysicsWorld;
} // namespace nl

namespace nl::bench {

/// What the actors did, summed over the run.
struct WorkloadCounts {
    int chases = 0;
    int sightings = 0;       // enemy frames with the player in sight
    int routinesStarted = 0; // chase routines
    int pathQueries = 0;     // destinations set on agents
    int probeHits = 0;
    int propsPushed = 0;     // pushes given to props by the player
    double distanceSum = 0;  // keeps the enemies' distance checks from being optimised away
};

/// The layer the enemies and the ghost stand on (their own sight rays skip it).
inline constexpr int kWorkloadEnemyLayer = 8;

/// An enemy: patrols its points resting at each, chases the player it sees for 15 s with one
/// routine started per frame, then rests and walks on.
class PatrolChaser : public Behaviour {
public:
    const WorkloadEnemy* spec = nullptr;
    SceneObject* player = nullptr;
    float playerEye = 1.6f;
    Vec3 lure{0};
    WorkloadCounts* counts = nullptr;

    void start() override;
    void update() override;
    void reflect(Reflector& r) override { r.sequence("chaseRoutine", &PatrolChaser::chaseRoutine); }

private:
    enum class State { Walking, Resting, Chasing, Cooling };
    bool seesPlayer();
    void measureDistances();
    void walkTo(size_t point);
    void beginChase();
    void chase();
    Sequence chaseRoutine();

    NavAgent* agent_ = nullptr;
    PhysicsWorld* physics_ = nullptr;
    State state_ = State::Walking;
    size_t point_ = 0;
    double restUntil_ = 0;
};

/// The ghost: heads for the player's position every frame.
class GhostFollower : public Behaviour {
public:
    SceneObject* player = nullptr;
    WorkloadCounts* counts = nullptr;
    void start() override;
    void update() override;

private:
    NavAgent* agent_ = nullptr;
};

/// The player: walks its loop with the character capsule, casts its probes ahead and pushes
/// the props it walks into.
class LoopWalker : public Behaviour, public CapsuleHitReceiver {
public:
    const Workload* workload = nullptr;
    WorkloadCounts* counts = nullptr;
    void start() override;
    void update() override;
    void onCapsuleHit(const CapsuleHit& hit) override;

private:
    CharacterCapsule* capsule_ = nullptr;
    PhysicsWorld* physics_ = nullptr;
    size_t point_ = 0;
    Vec3 heading_{1, 0, 0};
};

} // namespace nl::bench
