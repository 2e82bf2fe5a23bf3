/*
 * Tests which camera the render world treats as active and how a camera maps between world space,
 * view space and the screen. The selection tests switch cameras and their objects on and off and
 * ask the world again after each change. The projection tests push known points through the
 * matrices and compare them with simple geometry, and the last one goes the other way, from pixels
 * back to rays.
 */
#include "tests/platform/render/RenderFixture.h"

#include <cmath>

namespace nl {
namespace {

using CameraTest = test::RenderFixture;

// Where a world point lands on screen, in normalised device coordinates.
Vec3 ndc(const Camera& cam, Vec3 world, float aspect = 16.f / 9.f) {
    // The perspective divide by w brings points inside the view to -1..1 on each axis. It holds
    // for points in front of the camera; one in the camera's own plane has w = 0.
    const Vec4 clip = cam.viewProjection(aspect) * Vec4(world, 1);
    return Vec3(clip) / clip.w;
}

TEST_F(CameraTest, ActiveIsHighestDepthThenLatestEnabled) {
    EXPECT_EQ(world->activeCamera(), nullptr);
    Camera& player = addCamera("PlayerCam");
    Camera& jumpscare = addCamera("JumpscareCam");
    // Depth is raised after the camera went live, so the choice must use the current value, not
    // one stored on enabling.
    jumpscare.depth = 5;
    EXPECT_EQ(world->activeCamera(), &jumpscare);

    jumpscare.setEnabled(false);
    EXPECT_EQ(world->activeCamera(), &player) << "switching the higher one off falls back";
    jumpscare.setEnabled(true);
    EXPECT_EQ(world->activeCamera(), &jumpscare);

    jumpscare.object().setActive(false);
    EXPECT_EQ(world->activeCamera(), &player) << "an inactive object's camera is not live";
    player.setEnabled(false);
    EXPECT_EQ(world->activeCamera(), nullptr);
}

TEST_F(CameraTest, EqualDepthPrefersTheMostRecentlyEnabled) {
    Camera& a = addCamera("A");
    Camera& b = addCamera("B");
    EXPECT_EQ(world->activeCamera(), &b);
    // Switching the object off and on counts as a fresh enable, which puts A ahead of B although B
    // was created later.
    a.object().setActive(false);
    a.object().setActive(true);
    EXPECT_EQ(world->activeCamera(), &a);
    // Coming back must not list A a second time.
    EXPECT_EQ(world->cameras().size(), 2u);
}

TEST_F(CameraTest, RemovedCameraLeavesTheWorld) {
    Camera& cam = addCamera("Cam");
    scene->remove(cam.object());
    t.frames(1);
    EXPECT_EQ(world->activeCamera(), nullptr);
    EXPECT_TRUE(world->cameras().empty());
}

TEST_F(CameraTest, ViewFollowsTheCameraObject) {
    Camera& cam = addCamera("Cam", {1, 2, 3});
    EXPECT_NEAR(glm::length(Vec3(cam.viewMatrix() * Vec4(1, 2, 3, 1))), 0, 1e-5f);
    // The point is 5 m ahead of the camera, since 8 - 3 = 5, and view space keeps +z as forward.
    EXPECT_NEAR(Vec3(cam.viewMatrix() * Vec4(1, 2, 8, 1)).z, 5, 1e-5f) << "forward is +z";

    cam.object().setPosition({10, 0, 0});
    cam.object().setEulerAngles({0, 90, 0}); // now looking along +x
    // After the quarter turn, 4 m along world x from the camera at x = 10 becomes view z = 4 with
    // no sideways offset.
    const Vec3 ahead = Vec3(cam.viewMatrix() * Vec4(14, 0, 0, 1));
    EXPECT_NEAR(ahead.x, 0, 1e-5f);
    EXPECT_NEAR(ahead.z, 4, 1e-5f);
}

TEST_F(CameraTest, ScreenAxesMatchTheObjectAxes) {
    Camera& cam = addCamera("Cam", {0, 0, 0}, {0, 30, 0});
    const SceneObject& o = cam.object();
    const Vec3 ahead = o.position() + o.forward() * 10.f;
    const Vec3 centre = ndc(cam, ahead);
    EXPECT_NEAR(centre.x, 0, 1e-5f);
    EXPECT_NEAR(centre.y, 0, 1e-5f);
    EXPECT_GT(ndc(cam, ahead + o.right()).x, 0.05f) << "the object's right is the screen's right";
    EXPECT_GT(ndc(cam, ahead + o.up()).y, 0.05f) << "the object's up is the screen's up";
    EXPECT_LT(ndc(cam, o.position() + o.forward() * 0.3f).z, ndc(cam, ahead).z)
        << "nearer is shallower";
}

TEST_F(CameraTest, ProjectionUsesVerticalFieldOfView) {
    Camera& cam = addCamera("Cam");
    cam.fieldOfView = 90;
    // With 90 degrees the top edge at 10 m ahead is 10 m up; the side edge aspect times that.
    EXPECT_NEAR(ndc(cam, {0, 10, 10}, 2).y, 1, 1e-5f);
    EXPECT_NEAR(ndc(cam, {20, 0, 10}, 2).x, 1, 1e-5f);
    // Depth runs from -1 at the near plane to 1 at the far plane.
    EXPECT_NEAR(ndc(cam, {0, 0, cam.nearClip}).z, -1, 1e-4f);
    EXPECT_NEAR(ndc(cam, {0, 0, cam.farClip}).z, 1, 1e-4f);
}

TEST_F(CameraTest, BadValuesAreReportedAndProjectionStaysFinite) {
    SceneObject& o = scene->createObject("Broken");
    // The camera is inactive while the bad values are set, so the check on activation sees them
    // all together and logs one message per field.
    o.setActive(false);
    Camera& cam = o.add<Camera>();
    cam.fieldOfView = 0;
    cam.nearClip = -1;
    cam.farClip = -2;
    o.setActive(true);
    EXPECT_EQ(t.logged("Camera on 'Broken': fieldOfView"), 1);
    EXPECT_EQ(t.logged("Camera on 'Broken': nearClip"), 1);
    EXPECT_EQ(t.logged("Camera on 'Broken': farClip"), 1);
    // An aspect of 0 adds a further bad input, a division by zero if used as it is.
    const Mat4 m = cam.viewProjection(0);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_TRUE(std::isfinite(m[c][r]));
}

TEST_F(CameraTest, ScreenPointRayRunsThroughWhatThatPixelShows) {
    Camera& cam = addCamera("Cam", Vec3(1, 2, 3), Vec3(10, 40, 0));
    const Vec2 screen(1280, 720);
    for (Vec2 pixel : {Vec2(640, 360), Vec2(0, 0), Vec2(1280, 720), Vec2(100, 650)}) {
        SCOPED_TRACE(pixel.x);
        const ScreenRay ray = cam.screenPointToRay(pixel, screen);
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
        // Points along a ray from the eye share one pixel, so 10 m is just a convenient distance.
        const Vec4 clip = cam.viewProjection(screen.x / screen.y) * Vec4(ray.origin + ray.direction * 10.f, 1);
        // Maps -1..1 to 0..1 and then to pixels: 0 becomes 0.5 * 1280 = 640. Y is not flipped, so
        // pixel (0, 0) is the bottom left corner.
        const Vec2 back = (Vec2(clip) / clip.w + 1.f) * 0.5f * screen;
        EXPECT_NEAR(back.x, pixel.x, 0.05f);
        EXPECT_NEAR(back.y, pixel.y, 0.05f);
    }
    const ScreenRay centre = cam.screenPointToRay({640, 360}, screen);
    EXPECT_NEAR(glm::dot(centre.direction, cam.object().forward()), 1, 1e-5f);
    // The centre ray runs straight along the view axis, so its length is the plain gap between the
    // clip planes.
    EXPECT_NEAR(centre.length, cam.farClip - cam.nearClip, 0.5f);
}

} // namespace
} // namespace nl
