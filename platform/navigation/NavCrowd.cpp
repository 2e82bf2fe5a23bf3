#include "platform/navigation/NavCrowd.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavMeshData.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace nl {
namespace {

// Within this distance of the goal an agent counts as there even with stopping distance 0:
// the crowd slows down towards the goal and would otherwise never quite reach it.
constexpr float kArrivalTolerance = 0.05f;
// Gameplay moved the object when it stands farther than this from where the agent put it.
constexpr float kWarpThreshold = 1e-3f;
// Farthest a destination is moved along the current path before it is searched anew.
constexpr float kRetarget = 1.0f;
// A new destination this close to the current one changes nothing.
constexpr float kSameDestination = 1e-3f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

std::string describe(const NavAgent& agent) {
    return "NavAgent on '" + agent.object().path() + "'";
}

Vec3 vec(const float* v) {
    return {v[0], v[1], v[2]};
}

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

NavCrowd::NavCrowd(const NavMeshSettings& settings, Log& log) : settings_(settings), log_(log) {}

NavCrowd::~NavCrowd() {
    dtFreeCrowd(crowd_);
}

void NavCrowd::attach(NavMeshData* data) {
    for (Slot& s : slots_)
        s.idx = -1;
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    data_ = data;
    if (!data_)
        return;
    crowd_ = dtAllocCrowd();
    if (!crowd_ || !crowd_->init(settings_.maxAgents, settings_.maxAgentRadius, &data_->mesh())) {
        log_.error("navigation: the crowd could not be set up");
        dtFreeCrowd(crowd_);
        crowd_ = nullptr;
        return;
    }
    for (Slot& s : slots_)
        if (s.agent)
            place(s, s.agent->object().position());
}

NavHandle NavCrowd::add(NavAgent& agent) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = (uint32_t)slots_.size();
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.agent = &agent;
    if (crowd_)
        place(s, agent.object().position());
    return {index, s.generation};
}

void NavCrowd::remove(NavHandle h) {
    Slot* s = get(h);
    if (!s)
        return;
    unplace(*s);
    const uint32_t next = s->generation + 1 == 0 ? 1 : s->generation + 1;
    *s = Slot{};
    s->generation = next;
    free_.push_back(h.index);
}

NavCrowd::Slot* NavCrowd::get(NavHandle h) {
    if (h.index >= slots_.size() || slots_[h.index].generation != h.generation ||
        !slots_[h.index].agent)
        return nullptr;
    return &slots_[h.index];
}

const NavCrowd::Slot* NavCrowd::get(NavHandle h) const {
    return const_cast<NavCrowd*>(this)->get(h);
}

const dtCrowdAgent* NavCrowd::crowdAgent(const Slot& s) const {
    return s.idx >= 0 && crowd_ ? crowd_->getAgent(s.idx) : nullptr;
}

dtCrowdAgentParams NavCrowd::params(Slot& s) {
    const NavAgent& a = *s.agent;
    const bool bad = a.radius < 0.05f || a.radius > settings_.maxAgentRadius || a.height <= 0 ||
                     a.speed < 0 || a.acceleration < 0;
    if (bad && !s.warned) {
        log_.warning("navigation: " + describe(a) + ": radius (0.05.." +
                     std::to_string(settings_.maxAgentRadius) +
                     "), height (> 0), speed and acceleration (>= 0) out of range; clamped");
        s.warned = true;
    }
    dtCrowdAgentParams p{};
    p.radius = std::clamp(a.radius, 0.05f, settings_.maxAgentRadius);
    p.height = std::max(a.height, 0.1f);
    p.maxAcceleration = std::max(a.acceleration, 0.f);
    p.maxSpeed = a.isStopped ? 0.f : std::max(a.speed, 0.f);
    // Walls and agents within eight radii (2.4 m for a 0.3 m agent) steer it: gathering the
    // walls within twelve, the usual reach, was a quarter of a chase's frame.
    p.collisionQueryRange = p.radius * 8;
    p.pathOptimizationRange = p.radius * 30;
    p.separationWeight = 2;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    return p;
}

// Adds the agent at the mesh point nearest `near` and puts its object there.
bool NavCrowd::place(Slot& s, Vec3 near) {
    dtPolyRef ref = 0;
    Vec3 point;
    if (!crowd_)
        return false;
    const bool found = data_->nearestWide(near, ref, point);
    s.applied = params(s);
    s.idx = found ? crowd_->addAgent(dt(point), &s.applied) : -1;
    if (s.idx < 0) {
        if (!s.waitWarned)
            log_.warning("navigation: " + describe(*s.agent) +
                         (found ? ": more than " + std::to_string(settings_.maxAgents) + " agents"
                                : std::string(": no navigation mesh near its position")) +
                         "; it waits");
        s.waitWarned = true;
        return false;
    }
    s.waitWarned = false;
    s.agent->object().setPosition(point);
    s.written = point;
    if (s.goal == Goal::Moving || s.goal == Goal::Arrived)
        request(s, s.dest);
    return true;
}

void NavCrowd::unplace(Slot& s) {
    if (s.idx >= 0 && crowd_)
        crowd_->removeAgent(s.idx);
    s.idx = -1;
}

bool NavCrowd::request(Slot& s, Vec3 target) {
    dtPolyRef ref = 0;
    Vec3 point;
    if (!data_->nearestWide(target, ref, point) ||
        !crowd_->requestMoveTarget(s.idx, ref, dt(point)))
        return false;
    s.goal = Goal::Moving;
    s.dest = s.searched = point;
    s.restart = false;
    return true;
}

// A destination moved a little (a chase) extends the current path instead of searching anew.
// Extending follows the target's own trail, so beyond kRetarget from the last searched goal a
// full search takes over again.
bool NavCrowd::moveTarget(Slot& s, Vec3 target) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(s.idx);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID ||
        ag->corridor.getLastPoly() != ag->targetRef)
        return false;
    if (!ag->corridor.moveTargetPosition(dt(target), &data_->query(), &data_->filter()) ||
        dtVdist(ag->corridor.getTarget(), dt(target)) > 0.01f)
        return false;
    ag->targetRef = ag->corridor.getLastPoly();
    dtVcopy(ag->targetPos, ag->corridor.getTarget());
    s.dest = vec(ag->targetPos);
    return true;
}

// A search finished while the destination moved on: follow it as a new destination would be,
// extending the fresh path when it moved little, so a chase does not search without end.
void NavCrowd::goOn(Slot& s) {
    s.restart = false;
    if (glm::distance(s.dest, s.searched) < kRetarget && moveTarget(s, s.dest))
        return;
    request(s, s.dest);
}

bool NavCrowd::setDestination(NavHandle h, Vec3 target) {
    Slot* s = get(h);
    dtPolyRef ref = 0;
    Vec3 point;
    if (s && !finite(target)) {
        log_.warning("navigation: " + describe(*s->agent) +
                     ": destination is not a finite point; ignored");
        return false;
    }
    if (!s || s->idx < 0 || !data_->nearestWide(target, ref, point))
        return false;
    const bool going = s->goal == Goal::Moving || s->goal == Goal::Arrived;
    // An agent that stopped short under a longer stopping distance walks on once it shrank.
    const bool stoppedShort =
        s->goal == Goal::Arrived &&
        s->arrivedRemaining > std::max(s->agent->stoppingDistance, kArrivalTolerance);
    if (going && !stoppedShort && glm::distance(point, s->dest) < kSameDestination)
        return true;
    if (s->goal == Goal::Moving && searching(*s)) {
        // Restarting a running search every frame would starve it: finish it, then go on.
        s->dest = point;
        s->restart = true;
        return true;
    }
    if (s->goal == Goal::Moving && glm::distance(point, s->searched) < kRetarget &&
        moveTarget(*s, point))
        return true;
    return request(*s, point);
}

bool NavCrowd::searching(const Slot& s) const {
    const dtCrowdAgent* ag = crowdAgent(s);
    if (!ag)
        return false;
    const unsigned char t = ag->targetState;
    return t == DT_CROWDAGENT_TARGET_REQUESTING || t == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           t == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavCrowd::pending(const Slot& s) const {
    return s.restart || searching(s);
}

float NavCrowd::corridorLength(const Slot& s) const {
    const dtCrowdAgent* ag = crowdAgent(s);
    const dtPathCorridor& c = ag->corridor;
    return polylineLength(
        data_->straightPath(vec(ag->npos), vec(c.getTarget()), c.getPath(), c.getPathCount()));
}

// While a search runs the true length is unknown: the corridor still followed if it reaches
// the goal, else the straight distance, which is exact when nothing stands in between.
float NavCrowd::pendingEstimate(const Slot& s) const {
    const dtCrowdAgent* ag = crowdAgent(s);
    if (!s.restart && ag->targetRef && ag->corridor.getLastPoly() == ag->targetRef &&
        dtVdist(ag->corridor.getTarget(), dt(s.dest)) < kSameDestination)
        return corridorLength(s);
    const float d = dtVdist(ag->npos, dt(s.dest));
    if (d > std::max(s.agent->stoppingDistance, kArrivalTolerance))
        return d;
    return data_->lineClear(ag->corridor.getFirstPoly(), vec(ag->npos), s.dest) ? d : kInfinity;
}

float NavCrowd::remainingDistance(NavHandle h) const {
    const Slot* s = get(h);
    if (!s || s->goal == Goal::None)
        return 0;
    if (s->goal == Goal::Failed || s->idx < 0)
        return kInfinity;
    if (s->goal == Goal::Arrived)
        return s->arrivedRemaining;
    return pending(*s) ? pendingEstimate(*s) : corridorLength(*s);
}

Vec3 NavCrowd::destination(NavHandle h) const {
    const Slot* s = get(h);
    if (!s)
        return Vec3(0);
    return s->goal == Goal::None ? s->agent->object().position() : s->dest;
}

bool NavCrowd::hasPath(NavHandle h) const {
    const Slot* s = get(h);
    return s && s->idx >= 0 &&
           (s->goal == Goal::Arrived || (s->goal == Goal::Moving && !pending(*s)));
}

bool NavCrowd::pathPending(NavHandle h) const {
    const Slot* s = get(h);
    return s && s->goal == Goal::Moving && pending(*s);
}

Vec3 NavCrowd::velocity(NavHandle h) const {
    const Slot* s = get(h);
    const dtCrowdAgent* ag = s ? crowdAgent(*s) : nullptr;
    return ag ? vec(ag->vel) : Vec3(0);
}

bool NavCrowd::onMesh(NavHandle h) const {
    const Slot* s = get(h);
    const dtCrowdAgent* ag = s ? crowdAgent(*s) : nullptr;
    return ag && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

void NavCrowd::halt(Slot& s) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(s.idx);
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    ag->desiredSpeed = 0;
}

void NavCrowd::resetPath(NavHandle h) {
    Slot* s = get(h);
    if (!s)
        return;
    s->goal = Goal::None;
    s->restart = false;
    if (s->idx >= 0) {
        crowd_->resetMoveTarget(s->idx);
        halt(*s);
    }
}

bool NavCrowd::warp(NavHandle h, Vec3 position) {
    Slot* s = get(h);
    if (!s || !finite(position))
        return false;
    s->agent->object().setPosition(position);
    if (!crowd_)
        return false;
    unplace(*s);
    return place(*s, position);
}

void NavCrowd::beforeStep() {
    for (Slot& s : slots_) {
        if (!s.agent || !crowd_)
            continue;
        const Vec3 at = s.agent->object().position();
        if (s.idx < 0 || glm::distance(at, s.written) > kWarpThreshold) {
            unplace(s);
            place(s, at);
            continue;
        }
        const dtCrowdAgentParams p = params(s);
        if (p.radius != s.applied.radius || p.height != s.applied.height ||
            p.maxSpeed != s.applied.maxSpeed || p.maxAcceleration != s.applied.maxAcceleration) {
            s.applied = p;
            crowd_->updateAgentParameters(s.idx, &p);
        }
    }
}

// Agents whose polygon vanished (an obstacle was carved under them) are placed again.
void NavCrowd::checkValidity(Slot& s) {
    const dtCrowdAgent* ag = crowd_->getAgent(s.idx);
    const bool invalid =
        ag->state == DT_CROWDAGENT_STATE_INVALID ||
        !data_->query().isValidPolyRef(ag->corridor.getFirstPoly(), &data_->filter());
    if (invalid) {
        const Vec3 at = vec(ag->npos);
        unplace(s);
        place(s, at);
        return;
    }
    if (s.goal == Goal::Moving && ag->targetState == DT_CROWDAGENT_TARGET_NONE &&
        !request(s, s.dest))
        s.goal = Goal::Failed;
    if (s.goal == Goal::Moving && ag->targetState == DT_CROWDAGENT_TARGET_FAILED)
        s.goal = Goal::Failed;
}

void NavCrowd::checkArrival(Slot& s) {
    if (s.restart && !searching(s))
        goOn(s);
    const dtCrowdAgent* ag = crowd_->getAgent(s.idx);
    if (s.goal != Goal::Moving || s.restart || ag->targetState != DT_CROWDAGENT_TARGET_VALID)
        return;
    // The path is never shorter than the straight line: far from the goal, no need to measure.
    const float near = std::max(s.agent->stoppingDistance, kArrivalTolerance);
    if (dtVdist(ag->npos, ag->corridor.getTarget()) > near)
        return;
    const float left = corridorLength(s);
    if (left > near)
        return;
    crowd_->resetMoveTarget(s.idx);
    halt(s);
    s.goal = Goal::Arrived;
    s.arrivedRemaining = left <= kArrivalTolerance ? 0 : left;
}

void NavCrowd::writeBack(Slot& s, float dt) {
    if (s.applied.maxSpeed <= 0)
        halt(s); // standing orders take effect at once, without braking
    const dtCrowdAgent* ag = crowd_->getAgent(s.idx);
    SceneObject& object = s.agent->object();
    s.written = vec(ag->npos);
    object.setPosition(s.written);
    const Vec2 v{ag->vel[0], ag->vel[2]};
    if (glm::length(v) < 0.05f)
        return;
    const Vec3 f = object.forward();
    const float yaw = std::atan2(f.x, f.z), target = std::atan2(v.x, v.y);
    const float delta = std::remainder(target - yaw, 2.f * 3.14159265f);
    const float turn = std::max(s.agent->angularSpeed, 0.f) * 3.14159265f / 180.f * dt;
    object.setRotation(glm::angleAxis(yaw + std::clamp(delta, -turn, turn), kUp));
}

void NavCrowd::step(float dt) {
    if (!crowd_)
        return;
    crowd_->update(dt, nullptr);
    for (Slot& s : slots_) {
        if (!s.agent || s.idx < 0)
            continue;
        checkValidity(s);
        if (s.idx < 0)
            continue;
        checkArrival(s);
        writeBack(s, dt);
    }
}

void NavCrowd::replanAll() {
    for (Slot& s : slots_) {
        if (!s.agent || s.idx < 0 || s.goal != Goal::Moving)
            continue;
        // A door swinging changes the mesh every few steps: let running searches finish.
        if (searching(s))
            s.restart = true;
        else if (!request(s, s.dest))
            s.goal = Goal::Failed;
    }
}

} // namespace nl
