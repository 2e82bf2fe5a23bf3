/*
 * Builds a workload's scene on the physics and navigation services, runs it for a fixed number of
 * frames and boils the wall-clock time of each frame down to a few figures and printable lines.
 * HouseScene owns the engine and wires the actors to the workload and to one shared set of
 * counters, which they raise as frames run. Neither is copied, so both must outlive the scene.
 * build() comes before the first frame, and the samples are summarised once the last frame is
 * done.
 */
#include "bench/house/HouseRun.h"

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/CharacterCapsule.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/support/TestEngine.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>

namespace nl::bench {
namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double peakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0; // kilobytes on Linux
}

// The values go through C varargs, so each must be a plain type that matches its specifier, such
// as %zu for a size_t; a std::string needs c_str(). Text past 255 characters is cut off.
std::string format(const char* pattern, auto... values) {
    char line[256];
    std::snprintf(line, sizeof line, pattern, values...);
    return line;
}

class HouseScene {
public:
    explicit HouseScene(const Workload& w) : w_(w) {
        NavMeshSettings nav;
        nav.agentRadius = w.agentRadius;
        nav.agentHeight = w.agentHeight;
        installPhysics(t_.engine);
        installNavigation(t_.engine, nav);
        scene_ = &t_.scene();
        scene_->time().fixedDeltaTime = 1.f / w.physicsRate;
    }

    void build(WorkloadCounts& counts) {
        box("Floor", w_.floor, "walkable");
        for (const WorkloadBox& wall : w_.walls)
            box("Wall", wall, "blocking");
        for (const WorkloadProp& p : w_.props)
            box("Prop", p.box, "").add<PhysicsBody>().mass = p.mass;
        SceneObject& player = scene_->createObject("Player");
        player.setPosition(w_.playerStart);
        auto& capsule = player.add<CharacterCapsule>();
        capsule.radius = w_.playerRadius;
        capsule.height = w_.playerHeight;
        // The capsule's middle sits half its height up, so the object's position is at the feet:
        // 0.9 m for a height of 1.8 m.
        capsule.center = Vec3(0, w_.playerHeight / 2, 0);
        auto& walker = player.add<LoopWalker>();
        walker.workload = &w_;
        walker.counts = &counts;
        for (const WorkloadEnemy& e : w_.enemies) {
            auto& chaser = agent(e.name, e.spawn, e.walkSpeed).add<PatrolChaser>();
            // Points into the workload's own vector, which must not grow or shrink while the scene
            // lives.
            chaser.spec = &e;
            chaser.player = &player;
            chaser.playerEye = w_.playerEye;
            chaser.lure = w_.floor.centre;
            chaser.counts = &counts;
        }
        auto& ghost = agent("Ghost", w_.ghostSpawn, w_.ghostSpeed).add<GhostFollower>();
        ghost.player = &player;
        ghost.counts = &counts;
        scene_->finishLoading();
        // Bullet's objects are made at first use: make them now, outside the timed frames.
        scene_->system<PhysicsWorld>()->raycast(w_.playerStart, Vec3(0, -1, 0), 1);
    }

    Scene& scene() { return *scene_; }

private:
    SceneObject& box(const char* name, const WorkloadBox& b, const char* navigation) {
        SceneObject& o = scene_->createObject(name);
        o.setPosition(b.centre);
        auto& c = o.add<BoxCollider>();
        c.size = b.size;
        c.navigation = navigation;
        return o;
    }
    // An enemy or the ghost: an agent on the enemy layer with a trigger capsule that blocks
    // nothing but can be seen by the player's probes.
    SceneObject& agent(const std::string& name, Vec3 at, float speed) {
        SceneObject& o = scene_->createObject(name);
        o.setPosition(at);
        o.setLayer(kWorkloadEnemyLayer);
        auto& body = o.add<CapsuleCollider>();
        body.isTrigger = true;
        body.radius = w_.agentRadius;
        body.height = w_.agentHeight;
        body.center = Vec3(0, w_.agentHeight / 2, 0);
        auto& a = o.add<NavAgent>();
        a.speed = speed;
        a.radius = w_.agentRadius;
        a.height = w_.agentHeight;
        return o;
    }

    const Workload& w_;
    test::TestEngine t_;
    Scene* scene_ = nullptr;
};

// Needs at least one sample, which loadWorkload() ensures by refusing a frame count below 1. Sorts
// the samples in place, so the order of the frames is lost to the caller.
void summarise(std::vector<double>& us, WorkloadResult& r) {
    r.frames = static_cast<int>(us.size());
    r.meanUs = std::accumulate(us.begin(), us.end(), 0.0) / us.size();
    std::sort(us.begin(), us.end());
    r.medianUs = us[us.size() / 2];
    // For 3600 samples this is index 3420, and the median above is index 1800, the upper of the
    // two middle ones.
    r.p95Us = us[std::min(us.size() - 1, us.size() * 95 / 100)];
}

} // namespace

WorkloadResult runWorkload(const Workload& w) {
    WorkloadResult r;
    const auto buildStart = Clock::now();
    // Declared after the result, so the scene with its pointers into r.counts is destroyed first.
    HouseScene house(w);
    house.build(r.counts);
    r.buildMs = microseconds(Clock::now() - buildStart) / 1000;
    Scene& scene = house.scene();
    // Game time moves by the same step however long a frame really takes: 3600 frames at 60 per
    // second play out 60 seconds.
    const float dt = 1.f / w.frameRate;
    std::vector<double> us;
    us.reserve(w.frames);
    for (int i = 0; i < w.frames; ++i) {
        const auto start = Clock::now();
        scene.frame(dt);
        us.push_back(microseconds(Clock::now() - start));
        // Read after the clock has stopped, so the count is not part of the frame's time.
        r.mostPending = std::max(r.mostPending, scene.sequences().running());
    }
    r.pendingAtEnd = scene.sequences().running();
    // A high-water mark of the whole process: a second run in the same process cannot report less
    // than the first.
    r.peakMb = peakResidentMb();
    summarise(us, r);
    return r;
}

std::string summaryLine(const WorkloadResult& r) {
    return format("nightlatch: frames %d, median %.1f us/frame, mean %.1f us/frame, "
                  "p95 %.1f us/frame, peak memory %.1f MB, chases %d, sightings %d",
                  r.frames, r.medianUs, r.meanUs, r.p95Us, r.peakMb, r.counts.chases,
                  r.counts.sightings);
}

std::vector<std::string> infoLines(const WorkloadResult& r) {
    const WorkloadCounts& c = r.counts;
    return {format("info: scene and navigation mesh built in %.1f ms", r.buildMs),
            format("info: routines started %d, most pending at once %zu, pending at the end %zu",
                   c.routinesStarted, r.mostPending, r.pendingAtEnd),
            format("info: path queries %d, probe hits %d, props pushed %d", c.pathQueries,
                   c.probeHits, c.propsPushed),
            format("info: peak RSS %.1f MB", r.peakMb)};
}

} // namespace nl::bench
