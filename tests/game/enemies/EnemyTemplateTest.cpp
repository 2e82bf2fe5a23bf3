// The enemies as content/enemies/ builds them for the house: the figure plays a state for every
// trigger the behaviour sets, and a catch shows the enemy's own jumpscare camera on its face.
#include "game/enemies/EnemyOpenDoor.h"
#include "game/enemies/RespawnController.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsBody.h"
#include "tests/game/enemies/LureScene.h"

#include "tests/game/enemies/EnemyFixture.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace nl::test {
namespace {

constexpr const char* kEnemies[] = {"Muldra", "Grandpa", "NOS"};

TEST(EnemyTemplate, EveryTriggerAndTheJumpscareBoolLeadToTheirOwnState) {
    const std::pair<const char*, const char*> cases[] = {
        {"walk", "Walk"}, {"sprint", "Sprint"}, {"search", "Search"}, {"bed", "Bed"}, {"idle", "Idle"}};
    for (const char* who : kEnemies) {
        SCOPED_TRACE(who);
        EnemyWorld t;
        t.openTemplate(who, "[0, 0, -10]", "[17, 0, 19]", 0);
        t.enemy().setEnabled(false); // the figure alone, without the decision step's triggers
        t.frame();
        for (const auto& [trigger, state] : cases) {
            t.anim().setTrigger(trigger);
            t.frame();
            EXPECT_EQ(t.anim().currentState(), state) << trigger;
        }
        t.anim().setBool("Jumpscare", true);
        t.frame();
        EXPECT_EQ(t.anim().currentState(), "Jumpscare");
    }
}

TEST(EnemyTemplate, ACatchShowsTheEnemysFaceFromItsOwnCameraWithItsScream) {
    for (const char* who : kEnemies) {
        SCOPED_TRACE(who);
        EnemyWorld t;
        t.openTemplate(who, "[0, 0, 8]", "[0, 0, 10]");
        const std::string self = std::string("Enemies/") + who;
        SceneObject& cam = t.at(self + "/JumpscareCam");
        ASSERT_TRUE(cam.activeInHierarchy()) << "caught in the first frame";
        EXPECT_EQ(t.days().DaysCounter, 2.0f);
        t.runFor(0.7);
        EXPECT_EQ(t.anim().currentState(), "Jumpscare");
        EXPECT_TRUE(t.at(self + "/Figure/Scream").get<SoundSource>()->isPlaying());
        // The face fills the view: the eyes are straight ahead and within arm's length.
        const Vec3 eyes = (t.at(self + "/Figure/Head/EyeL").position() + t.at(self + "/Figure/Head/EyeR").position()) / 2.f;
        const Vec3 toFace = eyes - cam.position();
        const float angle = std::acos(glm::dot(glm::normalize(toFace), cam.forward()));
        EXPECT_LT(glm::length(toFace), 0.6f);
        EXPECT_LT(angle, 0.2f) << "radians off the view's centre";
        t.runFor(0.8);
        EXPECT_FALSE(cam.get<PhysicsBody>()->isKinematic) << "the camera is thrown after a second";
    }
}

// The parts the house needs from each enemy besides its behaviour: the volume that opens enemy
// doors and the hit box a bullet knocks it out through, with its knock-out's names.
struct KnockOutParts {
    const char* enemy;
    const char* knockOut;
    const char* spawner;
    const char* spawnField;
    const char* ragdoll;
};
constexpr KnockOutParts kKnockOuts[] = {
    {"Muldra", "BulletShoot", "EnemySpawner", "Spawn", "ragdollmuldra"},
    {"Grandpa", "BulletShootGrandpa", "GrandpaRespawn", "Grandpaa", "ragdollgrandpa"},
    {"NOS", "BulletShootNOS", "NosRespawn", "Nosss", "ragdollNos"}};

TEST(EnemyTemplate, WalkingThroughADoorOpensItAndABulletInTheHitBoxKnocksTheEnemyOut) {
    for (const KnockOutParts& c : kKnockOuts) {
        const std::string who = c.enemy;
        SCOPED_TRACE(who);
        const std::string self = "Enemies/" + who;
        const std::string door = enemyDoor(1);
        const std::string extra = "," + door.substr(0, door.size() - 1) + R"(,
          {"name": "Spawner", "components": [{"type": ")" + c.spawner + R"("}]})";
        // The knock-out's scene references are the instance's to set.
        const std::string hitBox = R"(, "HitBox": {"fields": {")" + std::string(c.knockOut) +
                                   R"(": {"DeadEnemy": "@)" + c.ragdoll + R"(", ")" + c.spawnField +
                                   R"(": "Spawner"}}})";
        std::string text = enemyScene(who, "[4, 0, 6]", "[17, 0, 19]", extra, true, hitBox);
        text.replace(text.find("[\"enemies/"), 1, "[\"weapon/ragdolls.json\", "); // the limp bodies
        EnemyWorld t;
        t.enemyName = who;
        t.open(text, 1, kTemplateSceneFile);
        t.enemy().setEnabled(false); // walked by hand, not by its round
        t.agent().speed = 2;
        t.agent().setDestination({4, 0, 14});
        EnemyOpenDoor& opener = *t.at("Door1").get<EnemyOpenDoor>();
        EXPECT_TRUE(t.runUntil([&] { return opener.Open; }, 5)) << "the door opens for the enemy";

        SceneObject& box = t.at(self + "/HitBox");
        SceneObject& bullet = t.scene->createObject("Bullet");
        bullet.setTag("bullet");
        bullet.setPosition(box.position() + Vec3(0, 1, 3));
        bullet.add<SphereCollider>().radius = 0.05f;
        bullet.add<PhysicsBody>().useGravity = false;
        bullet.get<PhysicsBody>()->setVelocity((box.position() + Vec3(0, 1, 0) - bullet.position()) * 10.f);
        EXPECT_TRUE(t.runUntil([&] { return !t.at(self).activeSelf(); }, 1)) << "knocked out";
        EXPECT_TRUE(t.at("Spawner").get<RespawnController>()->EnemyOnOf) << "its controller counts";
    }
}

// The overlay a catch switches on: a red tint in the open, a black fade under the bed.
TEST(EnemyTemplate, TheUnderBedFadeDarkensInStepsToBlack) {
    GameFixture g;
    Scene* s = g.load(R"({"include": ["enemies/overlay.json"], "objects": [{"template": "EnemyOverlay", "name": "Overlay"}]})",
                      kTemplateSceneFile);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->findPath("Overlay/JumpscareTint")->activeSelf());
    SceneObject& black = *s->findPath("Overlay/UnderbedBlack");
    black.setActive(true);
    black.get<Animator>()->play("blackL");
    auto shadesOn = [&] {
        int n = 0;
        for (int i = 1; i <= 4; ++i)
            n += s->findPath("Overlay/UnderbedBlack/Shade" + std::to_string(i))->activeSelf();
        return n;
    };
    // The first shade waits while the enemy drops to look under the bed.
    auto runTo = [&, t = 0.f](float seconds) mutable {
        for (; t < seconds - 1e-4f; t += kEnemyFrame)
            g.frames(1, kEnemyFrame);
    };
    runTo(1.2f);
    EXPECT_EQ(shadesOn(), 0);
    runTo(1.4f);
    EXPECT_EQ(shadesOn(), 1);
    runTo(2.4f);
    EXPECT_EQ(shadesOn(), 4) << "black after 2.3 s";
}

} // namespace
} // namespace nl::test

namespace nl::test {
namespace {

// The sandbox's Muldra: a player at the far end of the corridor is seen, run down and caught.
TEST(EnemyTemplate, TheSandboxMuldraSeesAPlayerDownTheCorridorRunsThemDownAndTheJumpscareComesOn) {
    EnemyWorld t;
    const std::string file = NL_SOURCE_DIR "/content/sandbox.json";
    std::ifstream in(file);
    t.scene = t.g.load(std::string(std::istreambuf_iterator<char>(in), {}), file);
    ASSERT_NE(t.scene, nullptr);
    t.frame();
    ChasingEnemy& muldra = *t.at("Enemies/Muldra").get<ChasingEnemy>();
    const Vec3 from = muldra.object().position();
    t.at("Player").setPosition({0, 0.05f, 3.5f});
    EXPECT_TRUE(t.runUntil([&] { return muldra.chasing; }, 1)) << "seen down the corridor";
    SceneObject& cam = t.at("Enemies/Muldra/JumpscareCam");
    EXPECT_TRUE(t.runUntil([&] { return cam.activeSelf(); }, 5)) << "and caught";
    EXPECT_GT(glm::distance(muldra.object().position(), from), 1.f) << "after a run";
}

} // namespace
} // namespace nl::test
