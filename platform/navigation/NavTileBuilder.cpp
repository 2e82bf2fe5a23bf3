/*
 * Turns boxes into the walkable layers of single tiles and puts those layers into a tile cache.
 * The constructor prepares triangles, walkable flags and footprints once per box, and the tile
 * work afterwards only reads them. For each tile, config sizes the grid, voxelise fills it from
 * the boxes, cutBlocking takes out the blocking ones, and Recast erodes the rest and splits it
 * into layers. Writing to the shared cache is left to store, a separate later step.
 */
#include "platform/navigation/NavTileBuilder.h"

#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace nl {
namespace {

struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
template <class T> using RecastPtr = std::unique_ptr<T, RecastFree>;

// Boxes that merely touch the bounds count as overlapping. The bounds include the tile's border,
// so a box just outside the tile proper still takes part and can push its walls' clearance into
// the tile.
bool overlapsXZ(const NavBox& box, const TileConfig& c) {
    return box.min.x <= c.bmax[0] && box.max.x >= c.bmin[0] && box.min.z <= c.bmax[2] &&
           box.max.z >= c.bmin[2];
}

// Gives one area per triangle, read as nine floats each. A triangle is walkable when the upward
// part of its unit normal exceeds the cosine of the slope: at 45 degrees the limit is about 0.707,
// so a level top (1) passes while a side (0) or an underside (-1) does not. The winding therefore
// matters. Triangles of blocking boxes all stay unwalkable but are still voxelised as solid.
std::vector<unsigned char> triangleAreas(const std::vector<float>& verts, bool blocking,
                                         float slope) {
    const float minUp = std::cos(slope / 180.f * 3.14159265f);
    std::vector<unsigned char> areas(verts.size() / 9, RC_NULL_AREA);
    for (size_t t = 0; t < areas.size() && !blocking; ++t) {
        const float* v = &verts[t * 9];
        const Vec3 a{v[0], v[1], v[2]}, b{v[3], v[4], v[5]}, c{v[6], v[7], v[8]};
        const Vec3 n = glm::cross(b - a, c - a);
        const float len = glm::length(n);
        // A degenerate triangle has a zero normal; testing the length first avoids dividing by
        // zero and leaves it unwalkable.
        if (len > 0 && n.y / len > minUp)
            areas[t] = RC_WALKABLE_AREA;
    }
    return areas;
}

// Storing a tile's layers copies them into the cache, which owns them afterwards.
bool storeLayers(const rcHeightfieldLayerSet& layers, int tx, int tz, dtTileCache& cache,
                 dtTileCacheCompressor& compressor, std::string& error) {
    for (int i = 0; i < layers.nlayers; ++i) {
        const rcHeightfieldLayer& l = layers.layers[i];
        dtTileCacheLayerHeader h{};
        h.magic = DT_TILECACHE_MAGIC;
        h.version = DT_TILECACHE_VERSION;
        // Detour's tile y is the world's z direction, hence tz goes into ty.
        h.tx = tx;
        h.ty = tz;
        h.tlayer = i;
        for (int k = 0; k < 3; ++k) {
            h.bmin[k] = l.bmin[k];
            h.bmax[k] = l.bmax[k];
        }
        // The header keeps cell counts and bounds in single bytes, so a layer may be at most 255
        // cells wide or deep.
        h.width = (unsigned char)l.width;
        h.height = (unsigned char)l.height;
        h.minx = (unsigned char)l.minx;
        h.maxx = (unsigned char)l.maxx;
        h.miny = (unsigned char)l.miny;
        h.maxy = (unsigned char)l.maxy;
        h.hmin = (unsigned short)l.hmin;
        h.hmax = (unsigned short)l.hmax;
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(
                dtBuildTileCacheLayer(&compressor, &h, l.heights, l.areas, l.cons, &data, &size)) ||
            dtStatusFailed(cache.addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            // The cache takes ownership only when addTile succeeds, so a refused buffer is freed
            // here. Layers of this tile added earlier in the loop stay in the cache.
            dtFree(data);
            error = "storing a tile layer failed (too many layers or tiles)";
            return false;
        }
    }
    return true;
}

} // namespace

NavTileBuilder::NavTileBuilder(const std::vector<NavBox>& boxes, const NavMeshSettings& settings,
                               Vec3 gridMin, Vec3 gridMax)
    : boxes_(boxes), settings_(settings), gridMin_(gridMin), gridMax_(gridMax) {
    // The three lists run parallel to the boxes and are read by the same index, which is why a
    // walkable box still gets an empty footprint. The boxes are held by reference and must outlive
    // the builder unchanged.
    for (const NavBox& box : boxes) {
        triangles_.emplace_back();
        box.triangles(triangles_.back());
        areas_.push_back(triangleAreas(triangles_.back(), box.blocking, settings.agentMaxSlope));
        footprints_.push_back(box.blocking ? box.footprint() : std::vector<float>{});
    }
}

TileConfig NavTileBuilder::config(int tx, int tz) const {
    const NavMeshSettings& s = settings_;
    TileConfig c{};
    // Height and radius round up and climb rounds down, so rounding never lets an agent through a
    // tighter gap or up a higher step than its settings allow.
    c.walkableHeight = (int)std::ceil(s.agentHeight / s.cellHeight);
    c.walkableClimb = (int)std::floor(s.agentMaxClimb / s.cellHeight);
    c.walkableRadius = (int)std::ceil(s.agentRadius / s.cellSize);
    // The border must exceed the agent radius so that erosion at the tile's edge sees the
    // neighbouring geometry. With a radius of 0.25, cells of 0.1 and 48 cells per tile, the radius
    // is 3 cells, the border 6 and the grid 60 cells wide; tile 1 then covers 4.2 to 10.2 from the
    // grid's minimum x.
    c.border = c.walkableRadius + 3;
    c.size = s.tileSize + 2 * c.border;
    const float tileWidth = s.tileSize * s.cellSize, pad = c.border * s.cellSize;
    c.bmin[0] = gridMin_.x + tx * tileWidth - pad;
    c.bmin[1] = gridMin_.y;
    c.bmin[2] = gridMin_.z + tz * tileWidth - pad;
    c.bmax[0] = gridMin_.x + (tx + 1) * tileWidth + pad;
    c.bmax[1] = gridMax_.y;
    c.bmax[2] = gridMin_.z + (tz + 1) * tileWidth + pad;
    return c;
}

// The boxes' voxels with the spans an agent can stand on marked walkable.
bool NavTileBuilder::voxelise(rcContext& ctx, const TileConfig& c, rcCompactHeightfield& chf,
                              std::string& error) const {
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, c.size, c.size, c.bmin, c.bmax,
                                       settings_.cellSize, settings_.cellHeight)) {
        error = "out of memory for the voxel grid";
        return false;
    }
    for (size_t i = 0; i < boxes_.size(); ++i)
        if (overlapsXZ(boxes_[i], c) &&
            !rcRasterizeTriangles(&ctx, triangles_[i].data(), areas_[i].data(),
                                  (int)areas_[i].size(), *solid, c.walkableClimb)) {
            error = "voxelising a box failed";
            return false;
        }
    // These filters change the walkable marks in place. The first can make a low unwalkable span
    // walkable when it is within climbing reach of a walkable one below; the next two then clear
    // ledges and spans with too little headroom, including any the first has just marked.
    rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *solid);
    if (!rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *solid, chf)) {
        error = "compacting the voxel grid failed";
        return false;
    }
    return true;
}

// Blocking boxes never carry agents, whatever their height (a low one would otherwise count
// as a step): their footprint is cut out before the walls are pushed back by the agent radius.
void NavTileBuilder::cutBlocking(rcContext& ctx, const TileConfig& c,
                                 rcCompactHeightfield& chf) const {
    // The upper bound is raised by two cells because voxel tops round up and may lie slightly
    // above the box's real top.
    for (size_t i = 0; i < boxes_.size(); ++i)
        if (boxes_[i].blocking && overlapsXZ(boxes_[i], c))
            rcMarkConvexPolyArea(&ctx, footprints_[i].data(), (int)footprints_[i].size() / 3,
                                 boxes_[i].min.y, boxes_[i].max.y + 2 * settings_.cellHeight,
                                 RC_NULL_AREA, chf);
}

// Defined here because the header only forward-declares the layer set.
void FreeLayerSet::operator()(rcHeightfieldLayerSet* layers) const {
    rcFreeHeightfieldLayerSet(layers);
}

bool NavTileBuilder::voxeliseTile(int tx, int tz, TileLayers& out, std::string& error) const {
    out.reset();
    const TileConfig c = config(tx, tz);
    // Tiles without a floor (outside an L-shaped house) hold nothing: skip their voxels.
    if (std::none_of(boxes_.begin(), boxes_.end(),
                     [&](const NavBox& b) { return !b.blocking && overlapsXZ(b, c); }))
        return true;
    // The context has logging and timers off and belongs to this call alone, so parallel calls
    // share none.
    rcContext ctx(false);
    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !voxelise(ctx, c, *chf, error))
        return false;
    cutBlocking(ctx, c, *chf);
    TileLayers layers(rcAllocHeightfieldLayerSet());
    if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *chf) || !layers ||
        !rcBuildHeightfieldLayers(&ctx, *chf, c.border, c.walkableHeight, *layers)) {
        error = "building the walkable layers failed";
        return false;
    }
    out = std::move(layers);
    return true;
}

bool NavTileBuilder::store(const TileLayers& layers, int tx, int tz, dtTileCache& cache,
                           dtTileCacheCompressor& compressor, std::string& error) {
    // A null tile counts as stored. A failed voxeliseTile also leaves null, so its return value
    // must be checked first.
    return !layers || storeLayers(*layers, tx, tz, cache, compressor, error);
}

} // namespace nl
