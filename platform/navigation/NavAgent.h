#pragma once
// A navigation agent: walks its object over the scene's navigation mesh to a destination,
// writing the object's world position (feet) and turning it to face its motion each step.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

#include <cstdint>

namespace nl {

class NavMeshSystem;

/// A stale-safe reference to a slot of the navigation service (index plus generation).
struct NavHandle {
    /// Slot number in the service's table.
    uint32_t index = 0;
    /// Bumped each time the slot is freed; 0 names no slot.
    uint32_t generation = 0;
    /// True when the handle was ever given out (it may still be stale).
    bool valid() const { return generation != 0; }
};

class NavAgent : public Component {
  public:
    /// Top walking speed, metres per second (>= 0; 0 stands still).
    float speed = 3.5f;
    /// Largest change of velocity, metres per second squared (>= 0).
    float acceleration = 8.0f;
    /// Turning rate towards the direction of motion, degrees per second (>= 0).
    float angularSpeed = 120.0f;
    /// The agent stops when its remaining path is this short, metres (>= 0).
    float stoppingDistance = 0.0f;
    /// Body radius for steering between agents, metres (0.05 .. the mesh's maxAgentRadius).
    float radius = 0.3f;
    /// Body height, metres (> 0).
    float height = 1.8f;
    /// While true the agent keeps its path but does not move.
    bool isStopped = false;

    /// Scene fields: speed, acceleration, angularSpeed, stoppingDistance, radius, height.
    void reflect(Reflector& r) override;

    /// Walks to the reachable mesh point nearest `target`. False when the agent is not live,
    /// no mesh exists or no mesh point lies within about 10 m of `target`.
    bool setDestination(Vec3 target);
    /// The point the agent walks to (the mesh point chosen by setDestination), or its own
    /// position when it has none.
    Vec3 destination() const;
    /// Length of the path still to walk along the agent's corridor, metres (to the nearest
    /// reachable point when the destination cannot be reached). 0 without a destination;
    /// after arriving, what was left then (0 within 5 cm); +infinity when no path exists.
    /// While a new path is being searched: the straight distance to the goal (a lower
    /// bound), or +infinity when the goal is hidden and within stopping distance.
    float remainingDistance() const;
    /// True while the agent has a path to its destination (also after arriving).
    bool hasPath() const;
    /// True while a path search for the latest destination is still running.
    bool pathPending() const;
    /// Current velocity, metres per second (zero when not moving or not live).
    Vec3 velocity() const;
    /// Drops the destination; the agent stops where it is.
    void resetPath();
    /// Moves the agent and its object to the mesh point nearest `position` at once, keeping
    /// its destination. False when no mesh point is near.
    bool warp(Vec3 position);
    /// True while the agent stands on the mesh and is moved by it.
    bool isOnNavMesh() const;

  protected:
    /// Joins the scene's navigation (placed on the mesh at the object's position).
    void onEnable() override;
    /// Leaves it; the destination is dropped.
    void onDisable() override;

  private:
    NavMeshSystem* system_ = nullptr;
    NavHandle handle_;
};

} // namespace nl
