#include "platform/render/Frustum.h"
#include "platform/render/MeshRenderer.h"
#include "tests/platform/render/RenderFixture.h"

namespace nl {
namespace {

struct VisibilityCase {
    const char* name;
    float cameraYaw; // degrees; 0 looks along +z, 90 along +x
    Vec3 center;
    Vec3 size;
    bool visible;
};

void PrintTo(const VisibilityCase& c, std::ostream* os) {
    *os << c.name;
}

// Camera at the origin, 60 degrees vertical, 16:9, clip 0.3..100 m. At 10 m ahead the view
// reaches 5.77 m up and 10.26 m to each side (10.77 m at 10.5 m ahead).
const VisibilityCase kCases[] = {
    {"straight ahead", 0, {0, 0, 10}, {1, 1, 1}, true},
    {"behind the camera", 0, {0, 0, -10}, {1, 1, 1}, false},
    {"beside it, right", 0, {50, 0, 10}, {1, 1, 1}, false},
    {"beside it, left", 0, {-12, 0, 10}, {1, 1, 1}, false},
    {"above the view", 0, {0, 7, 10}, {1, 1, 1}, false},
    {"beyond the far plane", 0, {0, 0, 200}, {1, 1, 1}, false},
    {"across the far plane", 0, {0, 0, 100}, {4, 4, 4}, true},
    {"between camera and near plane", 0, {0, 0, 0.1f}, {0.05f, 0.05f, 0.05f}, false},
    {"around the camera", 0, {0, 0, 0}, {2, 2, 2}, true},
    {"partly in view at the right edge", 0, {11, 0, 10}, {2, 1, 1}, true},
    {"just outside the right edge", 0, {11.5f, 0, 10}, {1, 1, 1}, false},
    {"turned camera sees +x", 90, {10, 0, 0}, {1, 1, 1}, true},
    {"turned camera misses +z", 90, {0, 0, 10}, {1, 1, 1}, false},
};

class FrustumTest : public test::RenderFixture,
                    public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(FrustumTest, BoxAgainstViewVolume) {
    const VisibilityCase& c = GetParam();
    Camera& cam = addCamera("Cam", {0, 0, 0}, {0, c.cameraYaw, 0});
    cam.fieldOfView = 60;
    cam.nearClip = 0.3f;
    cam.farClip = 100;
    EXPECT_EQ(isVisible(Bounds::fromCenterSize(c.center, c.size), cam, 16.f / 9.f), c.visible)
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(Table, FrustumTest, ::testing::ValuesIn(kCases));

using RendererInView = test::RenderFixture;

// The ghost's question: is its renderer's box in the player camera's view on this screen?
TEST_F(RendererInView, FollowsTheRendererAndTheScreenShape) {
    Camera& cam = addCamera("PlayerCam");
    SceneObject& ghost = scene->createObject("Veil");
    MeshRenderer& veil = ghost.add<MeshRenderer>();
    veil.shape = "capsule";
    veil.size = {1, 2, 1};

    ghost.setPosition({0, 0, 10});
    EXPECT_TRUE(world->isVisible(veil.worldBounds(), cam));
    ghost.setPosition({0, 0, -10});
    EXPECT_FALSE(world->isVisible(veil.worldBounds(), cam));

    // 12 m to the side at 10 m ahead: outside a 16:9 view, inside a 3:1 one (17.3 m half-width).
    ghost.setPosition({12, 0, 10});
    EXPECT_FALSE(world->isVisible(veil.worldBounds(), cam));
    quality.setScreenSize(3000, 1000);
    EXPECT_TRUE(world->isVisible(veil.worldBounds(), cam));
}

} // namespace
} // namespace nl
