/*
 * Builds one navigation mesh from boxes and answers the low-level queries on it. build takes the
 * bounds of the boxes, sizes a tile grid over them, sets up the three Detour objects through init,
 * lets NavTileBuilder fill the tile cache and then has the cache turn its layers into mesh tiles.
 * A failing step makes build return null, and the partly built object frees what it holds. The
 * query methods share one query object and one filter, which lets through only polygons that
 * FlagPolygons marked as walkable.
 */
#include "platform/navigation/NavMeshData.h"

#include "platform/navigation/NavTileBuilder.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>

#include <cfloat>
#include <cmath>
#include <cstring>

namespace nl {
namespace {

// Layers (floors above each other) one tile may hold on average.
constexpr int kLayersPerTile = 8;
constexpr int kQueryNodes = 4096;
// Tile references keep 14 bits for the tile index.
constexpr int kMaxTiles = 1 << 14;
constexpr int kMaxStraightPath = 256;

// Tiles are small and few, so they are kept as they are.
struct PlainCompressor : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize)
            return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, bufferSize);
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize,
                        unsigned char* buffer, const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize)
            return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, compressedSize);
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// A polygon left with flags 0 matches no include flag, so queries through the filter never enter
// it.
struct FlagPolygons : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* areas,
                 unsigned short* flags) override {
        for (int i = 0; i < params->polyCount; ++i)
            flags[i] = areas[i] == DT_TILECACHE_WALKABLE_AREA ? kWalkableFlag : 0;
    }
};

// The tile grid over [bmin, bmax], counted in double before any conversion to int, so that
// however far apart the boxes are the count cannot overflow.
bool tileGrid(Vec3 bmin, Vec3 bmax, const NavMeshSettings& s, int& tilesX, int& tilesZ,
              std::string& error) {
    // With the default settings a tile is 64 * 0.1 = 6.4 m wide, so a 20 m floor needs ceil(3.125)
    // = 4 tiles along that side; a tiny extent still gets one.
    const double tileWidth = double(s.tileSize) * s.cellSize;
    const double x = std::max(1.0, std::ceil((double(bmax.x) - bmin.x) / tileWidth));
    const double z = std::max(1.0, std::ceil((double(bmax.z) - bmin.z) / tileWidth));
    const double tiles = x * z * kLayersPerTile;
    // At 8 layers per grid column, 16384 tiles allow 2048 columns. The int conversions below rely
    // on this limit having passed.
    if (!(tiles <= kMaxTiles)) {
        error = "the scene is too large for the tile grid (more than " +
                std::to_string(kMaxTiles) + " tiles)";
        return false;
    }
    tilesX = int(x);
    tilesZ = int(z);
    return true;
}

} // namespace

// The cache keeps raw pointers to these three, so they must live as long as it does.
struct NavMeshData::Support {
    dtTileCacheAlloc alloc;
    PlainCompressor compressor;
    FlagPolygons process;
};

NavMeshData::NavMeshData() : support_(std::make_unique<Support>()) {
    filter_.setIncludeFlags(kWalkableFlag);
    filter_.setExcludeFlags(0);
}

NavMeshData::~NavMeshData() {
    // This body runs before support_ is destroyed, so the cache goes while its helpers still
    // exist. Null pointers, left when init was never reached, are accepted.
    dtFreeNavMeshQuery(query_);
    dtFreeTileCache(cache_);
    dtFreeNavMesh(mesh_);
}

// Needs bmin_ set beforehand: cache and mesh must share one origin and tile size, or their tiles
// would not line up.
bool NavMeshData::init(const NavMeshSettings& s, int tilesX, int tilesZ, std::string& error) {
    dtTileCacheParams tc{};
    dtVcopy(tc.orig, dt(bmin_));
    tc.cs = s.cellSize;
    tc.ch = s.cellHeight;
    tc.width = tc.height = s.tileSize;
    tc.walkableHeight = s.agentHeight;
    tc.walkableRadius = s.agentRadius;
    tc.walkableClimb = s.agentMaxClimb;
    tc.maxSimplificationError = 1.3f;
    tc.maxTiles = tilesX * tilesZ * kLayersPerTile;
    tc.maxObstacles = s.maxObstacles;

    dtNavMeshParams mp{};
    dtVcopy(mp.orig, dt(bmin_));
    mp.tileWidth = mp.tileHeight = s.tileSize * s.cellSize;
    // Tile and polygon numbers share 22 bits of a 32-bit reference, leaving Detour the 10 salt
    // bits it demands. A 4 by 4 grid gives 128 tiles, so 7 bits for tiles and 1 << 15 = 32768
    // polygons per tile; at 16384 tiles 256 polygons remain.
    const int tileBits = (int)dtIlog2(dtNextPow2((unsigned)tc.maxTiles));
    mp.maxTiles = tc.maxTiles;
    mp.maxPolys = 1 << (22 - tileBits);

    cache_ = dtAllocTileCache();
    mesh_ = dtAllocNavMesh();
    query_ = dtAllocNavMeshQuery();
    if (!cache_ || !mesh_ || !query_ ||
        dtStatusFailed(
            cache_->init(&tc, &support_->alloc, &support_->compressor, &support_->process)) ||
        dtStatusFailed(mesh_->init(&mp)) || dtStatusFailed(query_->init(mesh_, kQueryNodes))) {
        error = "setting up the mesh failed (out of memory or bad settings)";
        return false;
    }
    return true;
}

std::unique_ptr<NavMeshData> NavMeshData::build(const std::vector<NavBox>& boxes,
                                                const NavMeshSettings& s, std::string& error) {
    auto data = std::make_unique<NavMeshData>();
    bool walkable = false;
    Vec3 bmax(-FLT_MAX);
    data->bmin_ = Vec3(FLT_MAX);
    for (const NavBox& box : boxes) {
        walkable |= !box.blocking;
        data->bmin_ = glm::min(data->bmin_, box.min);
        bmax = glm::max(bmax, box.max);
    }
    // An empty list also leaves here, before the inverted starting bounds are used.
    if (!walkable) {
        error = "no walkable box in the scene";
        return nullptr;
    }
    // Room above the highest surface so its voxels are not clipped.
    bmax.y += s.agentHeight;
    int tilesX = 0, tilesZ = 0;
    if (!tileGrid(data->bmin_, bmax, s, tilesX, tilesZ, error) ||
        !data->init(s, tilesX, tilesZ, error))
        return nullptr;
    const float tileWidth = s.tileSize * s.cellSize;
    // The grid is made of whole tiles, so it may reach past the boxes: 4 tiles of 6.4 m cover 25.6
    // m for a 20 m floor.
    data->gridMax_ = data->bmin_ + Vec3(tilesX * tileWidth, 0, tilesZ * tileWidth);
    NavTileBuilder builder(boxes, s, data->bmin_, bmax);
    for (int z = 0; z < tilesZ; ++z)
        for (int x = 0; x < tilesX; ++x)
            if (!builder.build(x, z, *data->cache_, data->support_->compressor, error))
                return nullptr;
    for (int z = 0; z < tilesZ; ++z)
        for (int x = 0; x < tilesX; ++x)
            if (dtStatusFailed(data->cache_->buildNavMeshTilesAt(x, z, data->mesh_))) {
                error = "turning tile layers into mesh tiles failed";
                return nullptr;
            }
    return data;
}

bool NavMeshData::overGrid(Vec3 lo, Vec3 hi) const {
    return lo.x <= gridMax_.x && hi.x >= bmin_.x && lo.z <= gridMax_.z && hi.z >= bmin_.z;
}

bool NavMeshData::nearest(Vec3 p, Vec3 halfExtents, dtPolyRef& ref, Vec3& point) const {
    ref = 0;
    // Finding nothing is still a success to Detour, so ref must be tested as well.
    return dtStatusSucceed(
               query_->findNearestPoly(dt(p), dt(halfExtents), &filter_, &ref, dt(point))) &&
           ref;
}

bool NavMeshData::nearestWide(Vec3 p, dtPolyRef& ref, Vec3& point) const {
    return nearest(p, Vec3(1, 2, 1), ref, point) || nearest(p, Vec3(10, 5, 10), ref, point);
}

std::vector<Vec3> NavMeshData::straightPath(Vec3 start, Vec3 end, const dtPolyRef* polys,
                                            int count) const {
    float pts[kMaxStraightPath * 3];
    int n = 0;
    const dtStatus st = query_->findStraightPath(dt(start), dt(end), polys, count, pts, nullptr,
                                                 nullptr, &n, kMaxStraightPath);
    std::vector<Vec3> out;
    if (dtStatusFailed(st))
        return out;
    for (int i = 0; i < n; ++i)
        out.emplace_back(pts[i * 3], pts[i * 3 + 1], pts[i * 3 + 2]);
    return out;
}

bool NavMeshData::lineClear(dtPolyRef ref, Vec3 from, Vec3 to) const {
    float t = 0, normal[3];
    int n = 0;
    const dtStatus st =
        query_->raycast(ref, dt(from), dt(to), &filter_, &t, normal, nullptr, &n, 0);
    // Detour reports FLT_MAX when the ray reached its end without meeting a wall, and a fraction
    // of the way otherwise. The visited polygons are not wanted, hence the null path of size 0.
    return dtStatusSucceed(st) && t == FLT_MAX;
}

} // namespace nl
