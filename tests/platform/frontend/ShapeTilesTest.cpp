// The tiles of big boxes and planes: they cover the faces that can be seen exactly once, face
// outwards, stay within the tile edge and leave out what the view cannot reach.
#include "platform/frontend/ShapeTiles.h"
#include "platform/render/Frustum.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace nl {
namespace {

// A view from high above the origin looking down, wide enough to take in a 40 m square.
Frustum fromAbove() {
    const Mat4 proj = glm::perspective(glm::radians(120.f), 1.f, 0.1f, 100.f);
    const Mat4 view = glm::lookAt(Vec3(0, 20, 0), Vec3(0), Vec3(0, 0, 1));
    return Frustum::fromViewProjection(proj * view);
}

float area(const ShapeTile& t) {
    return glm::length(glm::cross(Vec3(t.model[0]), Vec3(t.model[2])));
}

Vec3 outward(const ShapeTile& t) { return glm::normalize(Vec3(t.model[1])); }

TEST(ShapeTiles, AFloorSeenFromAboveIsItsTopFaceInTilesOfAtMostTheEdge) {
    const Mat4 floor = glm::scale(Mat4(1), Vec3(26, 0.5f, 20));
    std::vector<ShapeTile> tiles;
    boxTiles(floor, Vec3(0, 20, 0), true, fromAbove(), tiles);
    ASSERT_EQ(tiles.size(), 9u * 7u); // 26 / 3 and 20 / 3, rounded up
    float total = 0;
    for (const ShapeTile& t : tiles) {
        total += area(t);
        EXPECT_LE(t.box.size().x, kTileEdge + 1e-4f);
        EXPECT_LE(t.box.size().z, kTileEdge + 1e-4f);
        EXPECT_NEAR(t.box.min.y, 0.25f, 1e-5f);
        EXPECT_GT(outward(t).y, 0.99f);
    }
    EXPECT_NEAR(total, 26.f * 20.f, 0.01f);
}

TEST(ShapeTiles, FromInsideEveryFaceIsCutAndEachFacesOutwards) {
    const Mat4 room = glm::scale(Mat4(1), Vec3(8, 3, 8));
    std::vector<ShapeTile> tiles;
    boxTiles(room, Vec3(0), false, fromAbove(), tiles);
    float total = 0;
    for (const ShapeTile& t : tiles) {
        total += area(t);
        const Vec3 centre = t.box.center();
        EXPECT_GT(glm::dot(outward(t), centre), 0) << "at " << centre.x << " " << centre.z;
    }
    EXPECT_NEAR(total, 2 * (8 * 3 + 8 * 3 + 8 * 8), 0.01f);
}

TEST(ShapeTiles, SmallShapesAndShapesOutOfViewGiveNoTiles) {
    std::vector<ShapeTile> tiles;
    boxTiles(glm::scale(Mat4(1), Vec3(2.9f, 1, 2)), Vec3(0, 20, 0), true, fromAbove(), tiles);
    EXPECT_TRUE(tiles.empty()) << "a box no face of which needs cutting is drawn whole";
    const Mat4 far = glm::scale(glm::translate(Mat4(1), Vec3(0, 0, 500)), Vec3(20, 1, 20));
    boxTiles(far, Vec3(0, 20, 0), true, fromAbove(), tiles);
    planeTiles(far, fromAbove(), tiles);
    EXPECT_TRUE(tiles.empty());
}

TEST(ShapeTiles, APlaneIsCutAlongItsScaledSides) {
    const Mat4 plane = glm::scale(Mat4(1), Vec3(10, 1, 4));
    std::vector<ShapeTile> tiles;
    planeTiles(plane, fromAbove(), tiles);
    ASSERT_EQ(tiles.size(), 4u * 2u);
    for (const ShapeTile& t : tiles)
        EXPECT_NEAR(t.box.min.y, 0, 1e-6f);
}

} // namespace
} // namespace nl
