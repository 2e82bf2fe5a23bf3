#pragma once
// Cuts a big box or plane into tiles of its faces, each with its own world box, so the renderer
// gives each tile only the lights that reach it: a floor under a whole house is otherwise shaded
// with every lamp of the house at every pixel. Internal to the front end.
#include "platform/core/MathTypes.h"
#include "platform/render/Bounds.h"

#include <vector>

namespace nl {

class Frustum;

/// One piece of a face: a unit quad (ShapeMeshes::Face, facing +y, in x-z) placed by `model`.
struct ShapeTile {
    Mat4 model{1};
    Bounds box;
};

/// Faces longer than this along either side, metres, are cut into tiles about this long.
inline constexpr float kTileEdge = 3.f;

/// The tiles of a box whose unit cube (edge 1, centred) is placed by `unitModel`: only its
/// faces turned towards `eye` when `frontOnly`, and only the tiles `frustum` may see. Empty when
/// no face is longer than kTileEdge: such a box is drawn whole.
void boxTiles(const Mat4& unitModel, Vec3 eye, bool frontOnly, const Frustum& frustum,
              std::vector<ShapeTile>& out);
/// The same for a plane (a unit quad at y = 0 facing +y, seen from both sides).
void planeTiles(const Mat4& unitModel, const Frustum& frustum, std::vector<ShapeTile>& out);

} // namespace nl
