#include "platform/frontend/ShapeTiles.h"

#include "platform/render/Frustum.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace nl {
namespace {

int pieces(float length) {
    return std::clamp(static_cast<int>(std::ceil(length / kTileEdge - 0.01f)), 1, 64);
}

// The rotation taking +y to `n` and +x to `u` (both unit axes of the cube), keeping the
// winding: its third column is u x n.
Mat4 faceBasis(Vec3 u, Vec3 n) {
    Mat4 m(1);
    m[0] = Vec4(u, 0);
    m[1] = Vec4(n, 0);
    m[2] = Vec4(glm::cross(u, n), 0);
    return m;
}

const Bounds kUnitQuad = Bounds::fromCenterSize(Vec3(0), Vec3(1, 0, 1));

void addTile(const Mat4& model, const Frustum& frustum, std::vector<ShapeTile>& out) {
    const Bounds box = Bounds::transformed(kUnitQuad, model);
    if (frustum.intersects(box))
        out.push_back({model, box});
}

// Adds the face whose quad `face` places in the cube's unit space, cut into a grid of tiles no
// longer in the world than kTileEdge; true when it had to be cut.
bool addFace(const Mat4& unitModel, const Mat4& face, const Frustum& frustum,
             std::vector<ShapeTile>& out) {
    const Mat4 world = unitModel * face;
    const int nu = pieces(glm::length(Vec3(world[0])));
    const int nw = pieces(glm::length(Vec3(world[2])));
    const Vec3 size(1.f / static_cast<float>(nu), 1, 1.f / static_cast<float>(nw));
    for (int i = 0; i < nu; ++i)
        for (int k = 0; k < nw; ++k) {
            const Vec3 centre((static_cast<float>(i) + 0.5f) * size.x - 0.5f, 0,
                              (static_cast<float>(k) + 0.5f) * size.z - 0.5f);
            addTile(glm::scale(glm::translate(world, centre), size), frustum, out);
        }
    return nu > 1 || nw > 1;
}

} // namespace

void boxTiles(const Mat4& unitModel, Vec3 eye, bool frontOnly, const Frustum& frustum,
              std::vector<ShapeTile>& out) {
    const size_t first = out.size();
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(unitModel)));
    bool cut = false;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {1.f, -1.f}) {
            Vec3 n(0), u(0);
            n[axis] = side;
            u[(axis + 1) % 3] = 1;
            const Vec3 centre(unitModel * Vec4(n * 0.5f, 1));
            if (frontOnly && glm::dot(normalMatrix * n, eye - centre) <= 0)
                continue; // turned away: culled whole
            cut |= addFace(unitModel, glm::translate(Mat4(1), n * 0.5f) * faceBasis(u, n),
                           frustum, out);
        }
    if (!cut)
        out.resize(first);
}

void planeTiles(const Mat4& unitModel, const Frustum& frustum, std::vector<ShapeTile>& out) {
    const size_t first = out.size();
    if (!addFace(unitModel, Mat4(1), frustum, out))
        out.resize(first);
}

} // namespace nl
