// The weapon, ghost and world templates as the sandbox places them: what the lead copies into
// the house, played through the same operations the buttons call.
#include "game/enemies/WispethAI.h"
#include "game/items/Interact.h"
#include "game/player/CharacterControl.h"
#include "game/player/Lookat.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "tests/support/GameFixture.h"

#include <fstream>
#include <sstream>

namespace nl::test {
namespace {

struct SandboxFixture : ::testing::Test {
    GameFixture g;
    Scene* s = nullptr;

    // A failed assertion here keeps the test body from running, so the tests use `s` without
    // checking it again.
    void SetUp() override {
        const std::string path = std::string(NL_SOURCE_DIR) + "/content/sandbox.json";
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        s = g.load(text.str(), path);
        ASSERT_NE(s, nullptr);
        g.frames(2);
    }
    // Throws instead of returning null, so a path renamed in the sandbox fails the test with its
    // name in the message. Inactive objects are found too, which the tests need when they check
    // that something is switched off.
    SceneObject& at(const char* path) {
        SceneObject* o = s->findPath(path);
        if (!o)
            throw std::runtime_error(std::string("no object ") + path);
        return *o;
    }
    // Stands the player at `where`, turned `yaw` degrees from +z, for a few frames.
    void standAt(Vec3 where, float yaw) {
        at("Player").setPosition(where);
        at("Player").setEulerAngles({0, yaw, 0});
        g.frames(3);
    }
    float volume(const char* path) { return at(path).get<SoundSource>()->volume(); }
};

TEST_F(SandboxFixture, TheGunPickedFromTheTableFiresFromTheHandAndKnocksOutTheFigure) {
    EXPECT_FALSE(at("Canvas/ShootButtons/Shotgun").activeInHierarchy());
    // Calls the pick-up itself, so the player need not stand at the table or look at the gun.
    at("Player").get<Interact>()->PickShotgun();
    g.frames(1);
    EXPECT_TRUE(at("Player/Head/Eyes/Camera/Shotgun").activeInHierarchy());
    // The press below goes straight to the button object, so this is what shows that a player
    // could really reach it.
    ASSERT_TRUE(at("Canvas/ShootButtons/Shotgun/CanShootButton").activeInHierarchy());

    standAt({-1.2f, 0.02f, 11.8f}, 0);
    at("Canvas/ShootButtons/Shotgun/CanShootButton").get<UiButton>()->press();
    // The bullet exists as soon as the press returns, before another frame has run.
    EXPECT_NE(s->find("Bullet(Clone)"), nullptr);
    EXPECT_TRUE(at("Canvas/ShootButtons/Shotgun/CantShootButton").activeSelf());
    // One second leaves time for the flight and the knock-out.
    g.frames(50);
    EXPECT_FALSE(at("MuldraFigure").activeSelf());
    EXPECT_NE(s->find("ragdollmuldra(Clone)"), nullptr);
    EXPECT_TRUE(at("Canvas/KnockOutCountdown/Muldra").activeSelf()) << "level 0 shows Muldra's notice";
    EXPECT_FALSE(at("Canvas/KnockOutCountdown/NOS").activeSelf());
}

// The ghost's sight target sits round the player's eye: rays from the eye, like the look
// probe's, never meet it, in whichever direction they leave; the ghost's ray from outside does.
TEST_F(SandboxFixture, RaysFromTheEyeNeverMeetTheGhostsTarget) {
    standAt({-0.4f, 0.02f, 2.6f}, 0);
    const Vec3 eye = at("Player/Head/Eyes/Camera").position();
    // Without this the loop at the end would prove nothing: rays that start outside the target
    // could miss it for other reasons.
    ASSERT_LT(glm::distance(eye, at("Wispeth/Target").position()), 0.2f) << "the eye is inside the target";
    // Starts 0.5 m to the side and runs back through the eye, so it has to cross the target's
    // surface from outside.
    const auto seen = s->system<PhysicsWorld>()->raycast(eye + Vec3(0.5f, 0, 0), {-1, 0, 0}, 1);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->object->tag(), "wisp") << "a ray from outside, like the ghost's, meets it";
    // raycastAll returns the hits behind the first one as well, so a target hidden by something
    // nearer would still be noticed.
    for (const Vec3 direction : {Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(-1, -0.5f, 0)})
        for (const RayHit& hit : s->system<PhysicsWorld>()->raycastAll(eye, glm::normalize(direction), 3))
            EXPECT_NE(hit.object->tag(), "wisp") << direction.x << ", " << direction.z;
}

TEST_F(SandboxFixture, TheGhostSeenFadesInItsStaticAndShakeAndLookingAwaySendsItBack) {
    // Health starts at 100, so a lower value below means the ghost has been in view.
    WispethAI& ghost = *at("Wispeth/Ghost").get<WispethAI>();
    standAt({1.2f, 0.02f, 11.6f}, 0);
    g.frames(60);
    EXPECT_LT(ghost.playerHealth, 100);
    EXPECT_TRUE(at("Wispeth/Overlay/Static").activeSelf());
    EXPECT_GT(at("Wispeth/Overlay/Static").get<UiImage>()->color.a, 0.3f);
    EXPECT_GT(volume("Wispeth/StaticSound"), 0.3f);
    EXPECT_EQ(at("Wispeth/CameraShake").get<Animator>()->currentState(), "Shaking");
    // Takes the largest tilt over ten frames, since any single frame could catch the shake as it
    // passes through zero.
    float tilt = 0;
    for (int i = 0; i < 10; ++i, g.frames(1))
        tilt = std::max(tilt, glm::degrees(glm::angle(at("Player/Head").localRotation())));
    EXPECT_GT(tilt, 0.5f) << "the head shakes";
    EXPECT_TRUE(at("Player").get<Lookat>()->enabled());

    standAt({1.2f, 0.02f, 11.6f}, 180);
    // The three frames inside standAt() are enough to send it back. The 0.3 m leaves room for the
    // ghost having already set off again.
    EXPECT_LT(glm::distance(at("Wispeth/Ghost").position(), at("Wispeth/ResetPoint").position()), 0.3f);
    // Three seconds for picture and sound to fade; both must then be exactly 0, not merely faint.
    g.frames(150);
    EXPECT_EQ(at("Wispeth/Overlay/Static").get<UiImage>()->color.a, 0);
    EXPECT_EQ(volume("Wispeth/StaticSound"), 0);
    EXPECT_EQ(at("Wispeth/CameraShake").get<Animator>()->currentState(), "Idle");
    // The head must come back to its rest pose, or each sighting would leave the view a little
    // crooked.
    EXPECT_EQ(at("Player/Head").localPosition(), Vec3(0));
    EXPECT_NEAR(glm::angle(at("Player/Head").localRotation()), 0, 1e-4f);
}

TEST_F(SandboxFixture, TheBedsFollowThePorchDoorAndTheShotPictureFalls) {
    standAt({0, 0.02f, 13.8f}, 0);
    // Exact values after three frames: the beds switch over at once and do not fade.
    EXPECT_EQ(volume("Ambience/OutsideBed"), 1);
    EXPECT_EQ(volume("Ambience/InsideBed"), 0);
    standAt({0, 0.02f, 4}, 0);
    EXPECT_EQ(volume("Ambience/OutsideBed"), 0);
    EXPECT_EQ(volume("Ambience/InsideBed"), 1);

    const Vec3 picture = at("WallPicture").position();
    // Flies along +x from 0.6 m away, which takes about three of the ten frames.
    SceneObject& bullet = s->spawn(*s->findTemplate("Bullet"), picture - Vec3(0.6f, 0, 0), Quat(1, 0, 0, 0));
    bullet.get<PhysicsBody>()->setVelocity({10, 0, 0});
    g.frames(10);
    // No longer kinematic means that gravity and contacts now move it.
    EXPECT_FALSE(at("WallPicture").get<PhysicsBody>()->isKinematic);
    EXPECT_TRUE(at("WallPicture").get<SoundSource>()->isPlaying());
}

TEST_F(SandboxFixture, TheLeaningCaneFlopsOnTheGrassAndTheVaseTipsWhenWalkedInto) {
    // A knock can be over before the 100 frames are, so each frame is sampled and anything heard
    // is remembered.
    bool grass = false, floor = false;
    for (int i = 0; i < 100; ++i) {
        g.frames(1);
        grass = grass || at("Cane/Grass").get<SoundSource>()->isPlaying();
        floor = floor || at("Cane/Floor").get<SoundSource>()->isPlaying();
    }
    EXPECT_TRUE(grass);
    EXPECT_FALSE(floor);
    EXPECT_LT(at("Cane").position().y, 0.2f) << "lying on the grass";

    // Drops the vase's height and stands the player 0.4 m beside it: a vase at (2, 0.8, 3) puts
    // the player at (2.4, 0.02, 3). The frames run by standAt() then make the contact.
    standAt(at("Vase").position() * Vec3(1, 0, 1) + Vec3(0.4f, 0.02f, 0), 0);
    EXPECT_FALSE(at("Vase").get<PhysicsBody>()->isKinematic);
    EXPECT_TRUE(at("Vase").get<SoundSource>()->isPlaying());
}

TEST_F(SandboxFixture, AShotAtTheGhostSendsItBackScreaming) {
    at("Player").get<Interact>()->PickShotgun();
    WispethAI& ghost = *at("Wispeth/Ghost").get<WispethAI>();
    ghost.m_speed = 0; // it stays where it stands until shot
    // 2.6 m ahead of the player and 0.2 m to the side, close to the line of fire.
    at("Wispeth/Ghost").setPosition({1.4f, 0, 14.2f});
    standAt({1.2f, 0.02f, 11.6f}, 0);
    g.frames(20);
    // The ghost must already hold the player's view, or the release checked at the end would show
    // nothing.
    ASSERT_LT(ghost.playerHealth, 100) << "watched";
    at("Canvas/ShootButtons/Shotgun/CanShootButton").get<UiButton>()->press();
    bool screamed = false;
    // Stops at the first frame with a scream. The loop's step still runs one frame after that,
    // before the position is checked.
    for (int i = 0; i < 30 && !screamed; ++i, g.frames(1))
        screamed = at("Wispeth/Ghost/Scream").get<SoundSource>()->isPlaying();
    EXPECT_TRUE(screamed);
    // Its speed is still 0, so the ghost can only have got here by being sent back.
    EXPECT_LT(glm::distance(at("Wispeth/Ghost").position(), at("Wispeth/ResetPoint").position()), 0.3f);
    EXPECT_FALSE(at("Player").get<Lookat>()->enabled()) << "the view is released";
}

// Crouching out in the open is no shelter: the eye sits inside the player's capsule then, and the
// ghost's ray still meets its target first.
TEST_F(SandboxFixture, ACrouchingPlayerInTheOpenIsStillSeenByTheGhost) {
    WispethAI& ghost = *at("Wispeth/Ghost").get<WispethAI>();
    standAt({1.2f, 0.02f, 11.6f}, 180);
    at("Player").get<CharacterControl>()->Crouch();
    g.frames(30);
    // Facing away while crouched costs no health, so the loss measured below comes from turning
    // round.
    ASSERT_EQ(ghost.playerHealth, 100);
    standAt({1.2f, 0.02f, 11.6f}, 0);
    g.frames(50);
    EXPECT_LT(ghost.playerHealth, 95);
    EXPECT_TRUE(at("Wispeth/Overlay/Static").activeSelf());
}

TEST_F(SandboxFixture, UnseenTheGhostWalksFromTheFenceTowardsThePlayerOnThePorch) {
    standAt({0, 0.02f, 12.4f}, 180);
    const Vec3 from = at("Wispeth/Ghost").position();
    g.frames(150);
    // Both distances are taken to the player's final position, so a small shift of the player is
    // not counted as the ghost's progress.
    const Vec3 player = at("Player").position();
    EXPECT_LT(glm::distance(at("Wispeth/Ghost").position(), player), glm::distance(from, player) - 1.5f);
}

} // namespace
} // namespace nl::test
