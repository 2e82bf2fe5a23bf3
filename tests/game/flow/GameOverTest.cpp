/*
 * Runs GameOver on two scenes and observes it through animators, a physics body and a camera. The
 * first scene is small and written in place, so trigger handling and timing can be checked
 * closely; the second uses the GameOverSet template and checks framing, scream and fall. Both let
 * two frames pass before GameoverVoid, then count frames at 50 per second, so thirteen seconds are
 * 650 frames.
 */
#include "game/flow/GameOver.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/core/SceneObject.h"
#include "tests/support/GameFixture.h"

#include <cmath>

namespace nl {
namespace {

// Jump can be entered from Idle alone, so a figure still sprinting could not jump. No transition
// uses search, so once set it has to be cleared by code, not consumed by a state change.
std::string figure(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "Animator", "fields": {
      "defaultState": "Idle", "states": [{"name": "Idle"}, {"name": "Sprint"}, {"name": "Jump"}],
      "parameters": [{"name": "idle", "type": "trigger"}, {"name": "walk", "type": "trigger"},
                     {"name": "search", "type": "trigger"}, {"name": "sprint", "type": "trigger"},
                     {"name": "Jumpscare", "type": "bool"}],
      "transitions": [{"from": "Idle", "to": "Sprint", "conditions": [{"parameter": "sprint"}]},
                      {"from": "Sprint", "to": "Idle", "conditions": [{"parameter": "idle"}]},
                      {"from": "Idle", "to": "Jump", "conditions": [{"parameter": "Jumpscare"}]}]}}]})";
}

TEST(GameOver, PosedFiguresCalmIntoIdleAndThirteenSecondsLaterOneJumps) {
    test::GameFixture g;
    Scene* s = g.load(R"({"objects": [)" + figure("Muldra") + "," + figure("Grandpa") + "," +
                      figure("NOS") + R"(,
      {"name": "Body", "components": [{"type": "SphereCollider"}, {"type": "PhysicsBody"}]},
      {"name": "Shot", "components": [{"type": "GameOver", "fields": {"PlayerRig": "Body",
         "Enemy": "Muldra", "Muldra": "Muldra", "Grandpa": "Grandpa", "NOS": "NOS"}}]}]})");
    ASSERT_NE(s, nullptr);
    g.frames(2);
    for (const char* name : {"Muldra", "Grandpa", "NOS"}) {
        Animator& a = *s->findPath(name)->get<Animator>();
        // Both triggers are still pending when GameoverVoid is called; an uncleared sprint would
        // carry the figure out of Idle in the next frames.
        a.setTrigger("sprint");
        a.setTrigger("search");
    }
    s->findPath("Shot")->get<GameOver>()->GameoverVoid();
    // No frame has run since the call, so the body must turn kinematic inside GameoverVoid itself.
    EXPECT_TRUE(s->findPath("Body")->get<PhysicsBody>()->isKinematic);
    g.frames(2);
    for (const char* name : {"Muldra", "Grandpa", "NOS"}) {
        Animator& a = *s->findPath(name)->get<Animator>();
        EXPECT_EQ(a.currentState(), "Idle") << name << " shows its idle, not the sprint";
        EXPECT_FALSE(a.isTriggerSet("sprint") || a.isTriggerSet("search")) << name;
    }
    // Two frames have passed since the call, so this stops at 2 + 645 = 647 of 650; the ten after
    // it reach 657, which pins the jump between 12.94 and 13.14 seconds.
    g.frames(50 * 13 - 5);
    EXPECT_EQ(s->findPath("Muldra")->get<Animator>()->currentState(), "Idle");
    g.frames(10);
    EXPECT_EQ(s->findPath("Muldra")->get<Animator>()->currentState(), "Jump");
    EXPECT_FALSE(s->findPath("Body")->get<PhysicsBody>()->isKinematic);
}


// The set the house places: three posed figures before the game-over camera, which falls with the
// player's body when the nearest figure jumps.
TEST(GameOver, TheContentSetFramesTheFiguresAndItsCameraDropsAtTheJumpscare) {
    test::GameFixture g;
    Scene* s = g.load(R"({"include": ["enemies/all.json"],
      "objects": [{"name": "Floor", "position": [0, -0.5, 0], "components": [
                     {"type": "BoxCollider", "fields": {"size": [20, 1, 20]}}]},
                  {"template": "GameOverSet", "name": "GameOver"}]})",
                      NL_SOURCE_DIR "/content/gameover-test.json");
    ASSERT_NE(s, nullptr);
    s->findPath("GameOver/GameOverCam")->setActive(true);
    s->findPath("GameOver/GameOverEnemies")->setActive(true);
    g.frames(2);
    s->findPath("GameOver")->get<GameOver>()->GameoverVoid();
    SceneObject& cam = *s->findPath("GameOver/GameOverCam");
    for (const char* name : {"Muldra", "Grandpa", "NOS"}) {
        const Vec3 toHead = s->findPath("GameOver/GameOverEnemies/" + std::string(name) + "/Head")->position() -
                            cam.position();
        // The arc cosine of two unit vectors' dot product is the angle between them, so each head
        // must lie within 0.45 rad, about 26 degrees, of the camera's axis.
        EXPECT_LT(std::acos(glm::dot(glm::normalize(toHead), cam.forward())), 0.45f) << name << " in view";
    }
    g.frames(50 * 13 + 5);
    EXPECT_EQ(s->findPath("GameOver/GameOverEnemies/Muldra")->get<Animator>()->currentState(), "Jumpscare");
    EXPECT_TRUE(s->findPath("GameOver/GameOverEnemies/Muldra/Scream")->get<SoundSource>()->isPlaying());
    // Taken at about 13.1 seconds, just after the jump; one more second must lower the camera by
    // over half a unit.
    const float eyes = cam.position().y;
    g.frames(50);
    EXPECT_LT(cam.position().y, eyes - 0.5f) << "the player's body falls";
}

} // namespace
} // namespace nl
