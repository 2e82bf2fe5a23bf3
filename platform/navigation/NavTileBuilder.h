#pragma once
// Internal: voxelises the navigation boxes of one tile with Recast and stores the tile's
// walkable layers in the tile cache, which turns them into mesh tiles (and re-turns them
// whenever obstacles change).
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMeshSystem.h"

#include <string>
#include <vector>

struct dtTileCacheCompressor;
struct rcCompactHeightfield;
class dtTileCache;
class rcContext;

namespace nl {

/// Voxel sizes (in cells) and world bounds of one tile including its border.
struct TileConfig {
    int walkableHeight, walkableClimb, walkableRadius, border, size;
    float bmin[3], bmax[3];
};

class NavTileBuilder {
  public:
    /// `gridMin`/`gridMax`: world bounds of the whole tile grid.
    NavTileBuilder(const std::vector<NavBox>& boxes, const NavMeshSettings& settings, Vec3 gridMin,
                   Vec3 gridMax);

    /// Adds the layers of tile (tx, tz) to `cache`; false with `error` filled on failure.
    bool build(int tx, int tz, dtTileCache& cache, dtTileCacheCompressor& compressor,
               std::string& error) const;

  private:
    TileConfig config(int tx, int tz) const;
    bool voxelise(rcContext& ctx, const TileConfig& c, rcCompactHeightfield& chf,
                  std::string& error) const;
    void cutBlocking(rcContext& ctx, const TileConfig& c, rcCompactHeightfield& chf) const;

    const std::vector<NavBox>& boxes_;
    std::vector<std::vector<float>> triangles_;
    std::vector<std::vector<unsigned char>> areas_;
    std::vector<std::vector<float>> footprints_;
    NavMeshSettings settings_;
    Vec3 gridMin_, gridMax_;
};

} // namespace nl
