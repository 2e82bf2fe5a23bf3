#pragma once
// The navigation service of a scene: a tiled navigation mesh built from the static boxes marked
// for navigation, the agents walking on it and the obstacles carving it.
#include "platform/core/MathTypes.h"
#include "platform/core/Scene.h"

#include <memory>
#include <optional>
#include <vector>

namespace nl {

/// How the navigation mesh is built; one mesh serves every agent of the scene.
struct NavMeshSettings {
    /// Horizontal voxel size, metres (0.1 keeps a 0.9 m doorway open for a 0.3 m radius).
    float cellSize = 0.1f;
    /// Vertical voxel size, metres; agents stand up to this much above the true floor, and one
    /// connected floor area spans at most 255 cells of height per tile.
    float cellHeight = 0.02f;
    /// Clearance kept from walls and obstacles, metres (the agents' body radius).
    float agentRadius = 0.3f;
    /// Lowest ceiling an agent walks under, metres.
    float agentHeight = 1.8f;
    /// Highest step an agent climbs, metres.
    float agentMaxClimb = 0.4f;
    /// Steepest walkable slope, degrees (0..90).
    float agentMaxSlope = 45.0f;
    /// Tile edge in cells (16..240); an obstacle change rebuilds the tiles it touches.
    int tileSize = 64;
    /// Largest agent radius accepted, metres; larger radii are clamped.
    float maxAgentRadius = 1.0f;
    /// Agents live at once (1..1000).
    int maxAgents = 64;
    /// Obstacles carving the mesh at once (1..4096).
    int maxObstacles = 256;
};

class NavAgent;
class NavObstacle;

/// The navigation service installed in each scene by installNavigation().
class NavMeshSystem : public SceneSystem {
  public:
    /// The service of `scene`; out-of-range settings are clamped to the limits above.
    explicit NavMeshSystem(Scene& scene, NavMeshSettings settings = {});
    ~NavMeshSystem() override;

    /// Builds the mesh once the scene's objects are all live.
    void onSceneLoaded(Scene& scene) override;
    /// Obstacle carving, then the agents' movement, for `dt` seconds.
    void fixedStep(Scene& scene, float dt) override;

    /// Builds the mesh again from the scene's current boxes; agents and obstacles carry over.
    /// False (and a warning) when there is no walkable box or the build failed.
    bool rebuild();
    /// True once a mesh has been built.
    bool hasMesh() const;
    /// The settings in use (after clamping).
    const NavMeshSettings& settings() const { return settings_; }

    /// The point of the mesh nearest to `point` within about 10 m horizontally and 5 m
    /// vertically; nullopt when none (or no mesh).
    std::optional<Vec3> nearestPoint(Vec3 point) const;
    /// The nearest mesh point no farther than `maxDistance` metres from `point`, or nullopt.
    std::optional<Vec3> samplePosition(Vec3 point, float maxDistance) const;
    /// The corner points of the shortest path from `from` to `to`, both snapped to the mesh;
    /// it ends at the reachable point nearest `to` when `to` cannot be reached. Empty when
    /// either end is off the mesh.
    std::vector<Vec3> findPath(Vec3 from, Vec3 to) const;
    /// Length of findPath(from, to) in metres; negative when there is no path.
    float pathLength(Vec3 from, Vec3 to) const;
    /// True when no obstacle change waits to be carved into the mesh.
    bool obstaclesUpToDate() const;

  private:
    friend class NavAgent;
    friend class NavObstacle;
    struct Impl;
    Impl& impl() const { return *impl_; }

    NavMeshSettings settings_;
    std::unique_ptr<Impl> impl_;
};

/// Sum of the distances between consecutive points, metres.
float polylineLength(const std::vector<Vec3>& points);

} // namespace nl
