#pragma once
// The unit meshes every drawn shape is scaled from: a box of edge 1, a sphere and a cylinder of
// diameter 1 (the cylinder 1 tall along y) and a 1 x 1 plane facing +y, all centred on the
// origin. A capsule is drawn as a cylinder with two spheres. The closed meshes (box, sphere,
// cylinder) wind counter-clockwise seen from outside, so their back faces can be culled; the
// plane is seen from both sides. Internal to the front end.
#include "platform/core/MathTypes.h"

#include <array>
#include <functional>

namespace nl {

class ShapeMeshes {
  public:
    /// The primitive meshes; values index the tables below.
    /// Face: a unit quad facing +y wound like a box's faces (counter-clockwise seen from +y),
    /// for the tiles of big faces (see ShapeTiles).
    enum Kind { Box, Sphere, Cylinder, Plane, Face, KindCount };

    /// Uploads the meshes; needs a current GL context.
    ShapeMeshes();
    ShapeMeshes(const ShapeMeshes&) = delete;
    ShapeMeshes& operator=(const ShapeMeshes&) = delete;
    ~ShapeMeshes();

    /// Draws `kind` with the bound program (attribute 0 position, 1 normal).
    void draw(Kind kind) const { drawMesh(kind); }
    /// The same with half the rings and segments of the round meshes: depth into a shadow map,
    /// whose texels are coarser than those triangles, costs a software renderer per triangle.
    void drawCoarse(Kind kind) const;
    /// Draw calls made since the last resetDrawCalls().
    int drawCalls() const { return drawCalls_; }
    void resetDrawCalls() { drawCalls_ = 0; }
    /// Triangles of `kind` (for the benchmark's figures).
    int triangles(Kind kind) const { return counts_[kind] / 3; }

  private:
    // The kinds, then the coarse sphere and cylinder.
    static constexpr int kCoarseSphere = KindCount, kCoarseCylinder = KindCount + 1,
                         kMeshCount = KindCount + 2;
    void drawMesh(int mesh) const;

    std::array<unsigned, kMeshCount> vaos_{};
    std::array<unsigned, kMeshCount * 2> buffers_{};
    std::array<int, kMeshCount> counts_{};
    mutable int drawCalls_ = 0;
};

class MeshRenderer;

/// Calls `fn` with each unit mesh and model matrix that together draw `renderer`'s shape (one
/// part, or three for a capsule: its cylinder and two end spheres).
void forEachPart(const MeshRenderer& renderer,
                 const std::function<void(ShapeMeshes::Kind, const Mat4&)>& fn);

} // namespace nl
