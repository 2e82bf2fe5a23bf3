#include "game/flow/GameOver.h"
#include "platform/animation/Animator.h"
#include "platform/physics/PhysicsBody.h"
#include "tests/support/GameFixture.h"

namespace nl {
namespace {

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
        a.setTrigger("sprint");
        a.setTrigger("search");
    }
    s->findPath("Shot")->get<GameOver>()->GameoverVoid();
    EXPECT_TRUE(s->findPath("Body")->get<PhysicsBody>()->isKinematic);
    g.frames(2);
    for (const char* name : {"Muldra", "Grandpa", "NOS"}) {
        Animator& a = *s->findPath(name)->get<Animator>();
        EXPECT_EQ(a.currentState(), "Idle") << name << " shows its idle, not the sprint";
        EXPECT_FALSE(a.isTriggerSet("sprint") || a.isTriggerSet("search")) << name;
    }
    g.frames(50 * 13 - 5);
    EXPECT_EQ(s->findPath("Muldra")->get<Animator>()->currentState(), "Idle");
    g.frames(10);
    EXPECT_EQ(s->findPath("Muldra")->get<Animator>()->currentState(), "Jump");
    EXPECT_FALSE(s->findPath("Body")->get<PhysicsBody>()->isKinematic);
}

} // namespace
} // namespace nl
