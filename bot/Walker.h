#pragma once
// Walks the player to a place the way a person would: plans a path on the navigation mesh,
// turns the view toward the next corner with the look area and pushes the stick forward.
#include "platform/core/MathTypes.h"

#include <vector>

namespace nl {

class Fingers;
class NavMeshSystem;
class SceneObject;
class UiRect;

/// What the walker needs of the scene to plan and to steer.
struct WalkerView {
    const NavMeshSystem* nav = nullptr;
    SceneObject* player = nullptr;
    const UiRect* stick = nullptr;
    const UiRect* lookArea = nullptr;
    float lookSpeed = 0.25f; // degrees of turn per pixel of drag
    /// Spots to walk round (the creaking boards a careful player has learnt), or null.
    const std::vector<Vec3>* avoid = nullptr;
};

class Walker {
  public:
    /// Starts walking to `goal`; arrived() once within `tolerance` metres (horizontally).
    void walkTo(Vec3 goal, float tolerance = 0.6f);
    /// Starts walking straight at `goal`, which may lie off the walkable floor (in a crawl hole).
    void walkStraight(Vec3 goal, float tolerance);
    /// One frame of steering; false when no path leads there.
    bool step(const WalkerView& view, Fingers& fingers);
    bool arrived() const { return arrived_; }
    /// Frames the body has stayed on one spot while walking, steps aside and new paths included.
    int stuckFrames() const { return stillFor_; }
    /// Where the walk ends: the goal, or the nearest place a body can stand to it.
    Vec3 goal() const { return goal_; }
    /// The corner the walk heads for now (the goal once the path is used up).
    Vec3 nextCorner() const { return next_ < path_.size() ? path_[next_] : goal_; }

  private:
    void plan(const WalkerView& view);
    void stepRound(const WalkerView& view);

    Vec3 goal_{0};
    float tolerance_ = 0.6f;
    bool arrived_ = true;
    bool straight_ = false;
    std::vector<Vec3> path_;
    size_t next_ = 0;
    int stuckFor_ = 0; // frames the body has not moved since the last path was planned
    int stillFor_ = 0; // frames near `anchor_`, steps aside and new paths included
    Vec3 anchor_{0};
    int sidestepFor_ = 0; // frames left of a step aside
    int sides_ = 0;       // steps aside so far: they alternate left and right
    Vec3 lastPosition_{0};
};

/// Signed turn in degrees, right positive, that brings `forward` onto `towards` (both flattened).
float headingError(Vec3 forward, Vec3 towards);

} // namespace nl
