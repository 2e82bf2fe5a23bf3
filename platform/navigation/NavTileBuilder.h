#pragma once
// Internal: voxelises the navigation boxes of one tile with Recast and stores the tile's
// walkable layers in the tile cache, which turns them into mesh tiles (and re-turns them
// whenever obstacles change).
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMeshSystem.h"

#include <memory>
#include <string>
#include <vector>

struct dtTileCacheCompressor;
struct rcCompactHeightfield;
struct rcHeightfieldLayerSet;
class dtTileCache;
class rcContext;

namespace nl {

/// Voxel sizes (in cells) and world bounds of one tile including its border.
struct TileConfig {
    int walkableHeight, walkableClimb, walkableRadius, border, size;
    float bmin[3], bmax[3];
};

struct FreeLayerSet {
    void operator()(rcHeightfieldLayerSet* layers) const;
};
/// The walkable layers of one tile, before they join the cache; null for a tile without floor.
using TileLayers = std::unique_ptr<rcHeightfieldLayerSet, FreeLayerSet>;

class NavTileBuilder {
  public:
    /// `gridMin`/`gridMax`: world bounds of the whole tile grid.
    NavTileBuilder(const std::vector<NavBox>& boxes, const NavMeshSettings& settings, Vec3 gridMin,
                   Vec3 gridMax);

    /// The layers of tile (tx, tz); touches nothing shared, so tiles may be voxelised on
    /// several threads at once. False with `error` filled on failure.
    bool voxeliseTile(int tx, int tz, TileLayers& out, std::string& error) const;
    /// Adds the layers of tile (tx, tz) to `cache` (in a fixed tile order: it numbers them).
    static bool store(const TileLayers& layers, int tx, int tz, dtTileCache& cache,
                      dtTileCacheCompressor& compressor, std::string& error);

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
