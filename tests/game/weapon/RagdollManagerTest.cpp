/*
 * Drops the game's own limp body templates on a bare floor and follows them through their whole
 * life: thrown back, settling, asleep, smoking, gone. The first test runs the three figures one
 * after another through the fall; the second keeps one body for 27 s to check the timed end. Both
 * work from the clone that spawn() returns and reach its parts by child name, so the template's
 * "Pelvis", "Chest" and "Smoke" names matter here.
 */
#include "game/weapon/RagdollManager.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/ParticleEmitter.h"
#include "tests/support/GameFixture.h"

namespace nl::test {
namespace {

// The limp body templates of the game's content, on a floor, seen by a camera.
struct LimpBodyFixture : ::testing::Test {
    GameFixture g;
    Scene* s = nullptr;

    void SetUp() override {
        s = g.load(R"({"include": ["weapon/weapon.json"], "objects": [
            {"name": "Floor", "position": [0, -0.5, 0], "components": [
               {"type": "BoxCollider", "fields": {"size": [40, 1, 40]}}]},
            {"name": "Cam", "position": [0, 1.6, -4], "components": [{"type": "Camera"}]}]})",
                   std::string(NL_SOURCE_DIR) + "/content/fixture.json");
        ASSERT_NE(s, nullptr);
        g.frames(1);
    }
    // Looks at direct children only; a body on the root or deeper down is not returned. The
    // pointers belong to the scene and must not be used once the figure is removed.
    std::vector<PhysicsBody*> parts(SceneObject& body) {
        std::vector<PhysicsBody*> out;
        for (SceneObject* child : body.children())
            if (auto* b = child->get<PhysicsBody>())
                out.push_back(b);
        return out;
    }
};

TEST_F(LimpBodyFixture, EachFigureIsThrownBackSettlesAndSleepsWithinAFewSeconds) {
    for (const char* name : {"ragdollmuldra", "ragdollgrandpa", "ragdollNos"}) {
        SCOPED_TRACE(name);
        // No rotation, so the figure's forward axis is +z and the push shows up in z.
        SceneObject& body = s->spawn(*s->findTemplate(name), {0, 0, 0}, Quat(1, 0, 0, 0));
        EXPECT_EQ(s->find(std::string(name) + "(Clone)"), &body);
        SceneObject& pelvis = *body.findChild("Pelvis");
        g.frames(10);
        EXPECT_GT(pelvis.position().z, 0.2f) << "pushed along its forward axis";
        g.frames(45);
        EXPECT_LT(glm::length(pelvis.get<PhysicsBody>()->velocity()), 3.f);
        int asleepAt = -1;
        // All parts must be asleep in the same frame; if that never happens within 300 frames,
        // asleepAt stays -1 and the check below fails.
        for (int f = 0; f < 50 * 6 && asleepAt < 0; ++f) {
            g.frames(1);
            bool all = true;
            for (PhysicsBody* b : parts(body))
                all = all && b->isSleeping();
            if (all)
                asleepAt = f;
        }
        EXPECT_GE(asleepAt, 0) << "asleep within 7 s of falling";
        EXPECT_LT(body.findChild("Chest")->position().y, 0.6f) << "lying on the floor";
        // The next figure spawns at the same spot, so this one has to leave first.
        s->remove(body);
        g.frames(1);
    }
}

TEST_F(LimpBodyFixture, ItSmokesAfterTwentyFiveSecondsAndIsGoneTwoSecondsLater) {
    SceneObject& body = s->spawn(*s->findTemplate("ragdollmuldra"), {0, 0, 0}, Quat(1, 0, 0, 0));
    ParticleEmitter& smoke = *body.findChild("Pelvis")->findChild("Smoke")->get<ParticleEmitter>();
    // 1245 frames are 24.9 s; the ten after them pass the 25 s mark at 25.1 s.
    g.frames(50 * 25 - 5);
    EXPECT_FALSE(smoke.isEmitting());
    g.frames(10);
    EXPECT_TRUE(smoke.isEmitting());
    EXPECT_FALSE(smoke.particles().empty()) << "in view, so simulated";
    const Vec3 lying = body.findChild("Pelvis")->position();
    for (const Particle& p : smoke.particles())
        EXPECT_LT(glm::length(Vec2(p.position.x - lying.x, p.position.z - lying.z)), 0.5f)
            << "rising from where the body lies, not where the enemy stood";
    // Brings the total to 1345 frames or 26.9 s, the last moment checked before the body goes; ten
    // more make 27.1 s.
    g.frames(50 * 2 - 10);
    EXPECT_TRUE(body.activeSelf());
    g.frames(10);
    EXPECT_FALSE(body.activeSelf());
    EXPECT_EQ(s->find("ragdollmuldra(Clone)"), nullptr) << "the respawn controller finds none";
}

} // namespace
} // namespace nl::test
