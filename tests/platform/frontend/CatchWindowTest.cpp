// Each catch of the house as the player sees it, in a real window (Xvfb in CI): the face of
// whoever caught the player is in view at arm's length, never the inside of a body. Skips when
// no display can be opened. With NL_SCREENSHOT_DIR set it leaves a screenshot of each there.
#include "game/enemies/ChasingEnemy.h"
#include "game/enemies/WispethAI.h"
#include "game/menus/SettingsKeys.h"
#include "game/player/HidePlayer.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/GameWindow.h"

#include <gtest/gtest.h>

namespace nl::test {
namespace {

class CatchWindowTest : public ::testing::Test, protected GameWindow {
  protected:
    void SetUp() override {
        std::string error;
        if (!openWindow(1280, 720, error))
            GTEST_SKIP() << "no display for the window test (" << error << ")";
    }
    void TearDown() override { closeWindow(); }
    void openHouse(int muldraSelector, int nos, int ghost = 0) {
        keys::Difficulty.write(engine->settings(), 1);
        keys::MuldraSelector.write(engine->settings(), muldraSelector);
        keys::Nos.write(engine->settings(), nos);
        keys::Wispeth.write(engine->settings(), ghost);
        engine->loadScene(2);
        engine->frame(0);
        run(10);
    }
};

// The figure parts whose world box holds `point`, by name.
std::string partsAround(const SceneObject& figure, Vec3 point) {
    std::string parts;
    auto visit = [&](auto& self, const SceneObject& o) -> void {
        if (!o.activeInHierarchy())
            return;
        if (const MeshRenderer* m = o.get<MeshRenderer>()) {
            const Bounds b = m->worldBounds();
            if (glm::all(glm::greaterThan(point, b.min)) && glm::all(glm::lessThan(point, b.max)))
                parts += o.name() + " ";
        }
        for (const SceneObject* c : o.children())
            self(self, *c);
    };
    visit(visit, figure);
    return parts;
}

// The face at arm's length in the middle of the view, and the camera in no part of the body.
void expectFramed(const Camera& camera, const SceneObject& head, const SceneObject& body,
                  const std::string& what) {
    const Vec3 eye = camera.object().position();
    const Vec3 toHead = head.position() - eye;
    const float off = glm::degrees(std::acos(glm::dot(glm::normalize(toHead), camera.object().forward())));
    EXPECT_GT(glm::length(toHead), 0.35f) << what;
    EXPECT_LT(glm::length(toHead), 1.2f) << what;
    EXPECT_LT(off, camera.fieldOfView * 0.35f) << what;
    EXPECT_EQ(partsAround(body, eye), "") << what << ": the camera is inside these";
    const PhysicsWorld& physics = *camera.scene().system<PhysicsWorld>();
    for (const RayHit& hit : physics.raycastAll(eye, toHead, glm::length(toHead) - 0.15f, kDefaultRaycastLayers,
                                                TriggerQuery::Ignore))
        EXPECT_TRUE(body.contains(*hit.object)) << what << ": " << hit.object->path() << " hides the face";
}

TEST_F(CatchWindowTest, EachChaserCatchShowsItsFaceAtArmsLength) {
    const struct {
        const char* who;
        int muldraSelector, nos;
    } chasers[] = {{"Muldra", 1, 0}, {"Grandpa", 2, 0}, {"NOS", 1, 1}};
    for (const auto& c : chasers) {
        openHouse(c.muldraSelector, c.nos);
        const std::string root = std::string("Enemies/") + c.who;
        if (std::string(c.who) == "NOS")
            at("Enemies/Muldra").setActive(false);
        SceneObject& player = at("Player");
        at(root).get<NavAgent>()->warp(player.position() + player.forward() * 2.5f);
        auto& enemy = *at(root).get<ChasingEnemy>();
        enemy.chasing = true; // seen already: the chase is on
        for (int i = 0; i < 600 && !enemy.HitbyMuldra; ++i)
            engine->frame(1.f / 60.f);
        ASSERT_TRUE(enemy.HitbyMuldra) << c.who << " never caught the player; enabled " << enemy.enabled()
                                       << " active " << at(root).activeInHierarchy() << " chasing " << enemy.chasing
                                       << " at " << glm::distance(at(root).position(), player.position());
        const Camera& camera = *at(root + "/JumpscareCam").get<Camera>();
        float t = 0;
        for (float check : {0.3f, 1.5f, 4.f, 8.f}) {
            run(check - t);
            t = check;
            expectFramed(camera, at(root + "/Figure/Head"), at(root), std::string(c.who) + " at " +
                                                                           std::to_string(check) + " s");
            if (check == 1.5f)
                keep(frames(1), std::string("catch-") + c.who + ".png");
        }
    }
}

// The ghost is sent away as it catches: its face comes with the falling view, on every day.
TEST_F(CatchWindowTest, TheGhostsCatchShowsItsFaceAtArmsLengthOnEveryDay) {
    openHouse(1, 0, 1);
    at("Enemies").setActive(false); // the ghost alone
    for (int day = 1; day <= 2; ++day) {
        at("Wispeth/Ghost").get<WispethAI>()->playerHealth = 0;
        run(0.3f);
        const Camera& camera = *at("Wispeth/JumpscareRig/Cam").get<Camera>();
        ASSERT_TRUE(camera.enabled()) << "day " << day << ": the ghost never caught the player";
        EXPECT_LT(glm::distance(camera.object().position(), at("Player/Head/Eyes/Camera").position()), 0.5f)
            << "day " << day << ": the view starts where the player stood";
        for (float check : {0.3f, 4.f}) {
            expectFramed(camera, at("Wispeth/JumpscareRig/Face/Head"), at("Wispeth/JumpscareRig/Face"),
                         "the ghost on day " + std::to_string(day) + " at " + std::to_string(check) + " s");
            if (day == 1 && check == 0.3f)
                keep(frames(1), "catch-ghost.png");
            run(4.f - 0.3f);
        }
        run(20); // the lost day's transition, to the next morning's control
        at("Enemies").setActive(false);
    }
}

// Found under a bed, the player sees the enemy crouch at the bedside and peer in.
TEST_F(CatchWindowTest, UnderEachBedTheCatchShowsTheFaceInTheGap) {
    for (int bed : {1, 2}) {
        openHouse(1, 0);
        const std::string place = "Hiding/Bed" + std::to_string(bed);
        at("Player").setPosition(at(place + "Hide").position() - Vec3(0, 0.9f, 0));
        run(0.2f);
        at(place + "Hide").get<HidePlayer>()->Hide();
        run(0.5f);
        at("Enemies/Muldra").get<NavAgent>()->warp(at(place + "Stop").position() - Vec3(0, 0, 1.5f));
        at("Enemies/Muldra").get<ChasingEnemy>()->chasing = true; // found: the chase is on
        run(3.f + 1.2f); // the wait at the bedside, then the crouch
        expectFramed(*at(place + "Cam").get<Camera>(), at("Enemies/Muldra/Figure/Head"), at("Enemies/Muldra"),
                     "under bed " + std::to_string(bed));
        if (bed == 1)
            keep(frames(1), "catch-underbed.png");
    }
}

TEST_F(CatchWindowTest, TheIntrosLungeEndsWithTheFaceAtArmsLength) {
    engine->loadScene(1);
    engine->frame(0);
    run(34.2f + 0.7f); // the stalk, then the half-second lunge
    const Camera& camera = *at("Camera").get<Camera>();
    expectFramed(camera, at("IntroNOS/Head"), at("IntroNOS"), "the intro's lunge");
    keep(frames(1), "intro-lunge.png");
}

} // namespace
} // namespace nl::test
