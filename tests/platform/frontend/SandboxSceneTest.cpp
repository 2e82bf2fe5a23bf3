// The sandbox's volumes are wired to the player behaviours: the crawl space takes the posture
// buttons away while inside, the inside/outside pair sets the tracker, and the beam over the
// crawl space lets the player's capsule through.
#include "game/player/CrouchBlock.h"
#include "game/player/PITIO.h"
#include "platform/frontend/DesktopControls.h"
#include "platform/input/InputSystem.h"
#include "tests/platform/frontend/FrontendFixture.h"

namespace nl::test {
namespace {

class SandboxSceneTest : public SandboxFixture {
  protected:
    void placePlayer(Vec3 at) {
        object("Player").setPosition(at);
        t.frames(5, 1.f / 60.f);
    }
};

TEST_F(SandboxSceneTest, InsideTheCrawlSpaceThePostureButtonsAreGone) {
    placePlayer(Vec3(0, 0.02f, 8.6f));
    EXPECT_TRUE(object("CrawlSpace").get<CrouchBlock>()->Inhole);
    EXPECT_FALSE(object("Canvas/CrouchStandController").activeSelf());
    placePlayer(Vec3(0, 0.02f, 6.f));
    EXPECT_FALSE(object("CrawlSpace").get<CrouchBlock>()->Inhole);
    EXPECT_TRUE(object("Canvas/CrouchStandController").activeSelf());
}

TEST_F(SandboxSceneTest, ThePorchCountsAsOutsideAndTheRoomAsInside) {
    const PITIO& tracker = *object("Player").get<PITIO>();
    placePlayer(Vec3(0, 0.02f, 14.f));
    EXPECT_TRUE(tracker.Outside);
    EXPECT_FALSE(tracker.Inside);
    placePlayer(Vec3(0, 0.02f, 0.f));
    EXPECT_TRUE(tracker.Inside);
    EXPECT_FALSE(tracker.Outside);
}

TEST_F(SandboxSceneTest, ThePlayerWalksUnderTheBeamOutToThePorch) {
    SceneObject& player = object("Player");
    player.setPosition(Vec3(0, 0.02f, 7.f));
    player.setEulerAngles(Vec3(0, 0, 0)); // facing +z, down the corridor
    Input& input = scene->system<InputSystem>()->input();
    FingerSlots slots;
    DesktopControls controls(slots);
    controls.setMove(Vec2(0, 1));
    for (int i = 0; i < 150; ++i) {
        controls.update(*scene, input);
        t.frames(1, 1.f / 60.f);
    }
    EXPECT_GT(player.position().z, 10.f);
}

} // namespace
} // namespace nl::test
