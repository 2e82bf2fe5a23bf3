#pragma once
// Internal: the Detour objects of one built navigation mesh (tile cache, mesh, query) and the
// Recast build that fills them. Only the navigation library includes this header.
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMeshSystem.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nl {

/// The flag every walkable polygon carries; the query filters include it.
inline constexpr unsigned short kWalkableFlag = 1;

class NavMeshData {
  public:
    NavMeshData();
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    /// Builds the mesh from `boxes`; null with `error` filled when it fails.
    static std::unique_ptr<NavMeshData> build(const std::vector<NavBox>& boxes,
                                              const NavMeshSettings& settings, std::string& error);

    dtNavMesh& mesh() const { return *mesh_; }
    dtTileCache& cache() const { return *cache_; }
    dtNavMeshQuery& query() const { return *query_; }
    const dtQueryFilter& filter() const { return filter_; }

    /// The nearest polygon and point within `halfExtents` of `p`.
    bool nearest(Vec3 p, Vec3 halfExtents, dtPolyRef& ref, Vec3& point) const;
    /// nearest() in a small box first, then in a wide one (about 10 m by 5 m).
    bool nearestWide(Vec3 p, dtPolyRef& ref, Vec3& point) const;
    /// Corner points of the straight path over `polys` from `start` to `end`.
    std::vector<Vec3> straightPath(Vec3 start, Vec3 end, const dtPolyRef* polys, int count) const;
    /// True when the straight line from `from` (on `ref`) to `to` stays on the mesh.
    bool lineClear(dtPolyRef ref, Vec3 from, Vec3 to) const;
    /// True when the box from `lo` to `hi` reaches over the tile grid (seen from above).
    bool overGrid(Vec3 lo, Vec3 hi) const;

  private:
    struct Support;
    bool init(const NavMeshSettings& settings, int tilesX, int tilesZ, std::string& error);

    std::unique_ptr<Support> support_;
    dtNavMesh* mesh_ = nullptr;
    dtTileCache* cache_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtQueryFilter filter_;
    /// World corners of the tile grid.
    Vec3 bmin_{0}, gridMax_{0};
};

/// Detour's float[3] view of a vector.
inline const float* dt(const Vec3& v) {
    return &v.x;
}
inline float* dt(Vec3& v) {
    return &v.x;
}

} // namespace nl
