#pragma once
// Internal: the agents of a scene on one Detour crowd, behind a handle table of our own (crowd
// indices are reused), with the parts the crowd lacks: stopping distance, true remaining
// distance, warps when gameplay moves the object, and recovery of agents that fell off.
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMeshSystem.h"

#include <DetourCrowd.h>

#include <vector>

namespace nl {

class Log;
class NavMeshData;

class NavCrowd {
  public:
    NavCrowd(const NavMeshSettings& settings, Log& log);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    /// Moves every agent onto `data` (null: no mesh, agents wait).
    void attach(NavMeshData* data);
    NavHandle add(NavAgent& agent);
    void remove(NavHandle handle);

    /// Places waiting agents, warps moved ones and applies changed parameters.
    void beforeStep();
    /// Moves the agents by `dt` seconds and writes their objects' placements.
    void step(float dt);
    /// Searches again every path still being walked (after the mesh changed).
    void replanAll();

    bool setDestination(NavHandle h, Vec3 target);
    Vec3 destination(NavHandle h) const;
    float remainingDistance(NavHandle h) const;
    bool hasPath(NavHandle h) const;
    bool pathPending(NavHandle h) const;
    Vec3 velocity(NavHandle h) const;
    void resetPath(NavHandle h);
    bool warp(NavHandle h, Vec3 position);
    bool onMesh(NavHandle h) const;

  private:
    enum class Goal { None, Moving, Arrived, Failed };
    struct Slot {
        NavAgent* agent = nullptr;
        uint32_t generation = 1;
        int idx = -1;
        Goal goal = Goal::None;
        Vec3 dest{0};
        Vec3 searched{0}; // the goal of the latest full search
        bool restart = false;
        float arrivedRemaining = 0;
        Vec3 written{0};
        dtCrowdAgentParams applied{};
        bool warned = false;
        bool waitWarned = false;
    };
    Slot* get(NavHandle h);
    const Slot* get(NavHandle h) const;
    const dtCrowdAgent* crowdAgent(const Slot& s) const;
    dtCrowdAgentParams params(Slot& s);
    bool place(Slot& s, Vec3 near);
    void unplace(Slot& s);
    bool request(Slot& s, Vec3 target);
    bool moveTarget(Slot& s, Vec3 target);
    void goOn(Slot& s);
    bool searching(const Slot& s) const;
    bool pending(const Slot& s) const;
    float corridorLength(const Slot& s) const;
    float pendingEstimate(const Slot& s) const;
    void checkValidity(Slot& s);
    void checkArrival(Slot& s);
    void halt(Slot& s);
    void writeBack(Slot& s, float dt);

    NavMeshSettings settings_;
    Log& log_;
    NavMeshData* data_ = nullptr;
    dtCrowd* crowd_ = nullptr;
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

} // namespace nl
