// The enemies as content/enemies/ builds them for the house: the figure plays a state for every
// trigger the behaviour sets, and a catch shows the enemy's own jumpscare camera on its face.
#include "platform/core/SceneObject.h"
#include "tests/game/enemies/EnemyFixture.h"

#include <cmath>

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
        EXPECT_TRUE(cam.get<SoundSource>()->isPlaying());
        EXPECT_EQ(t.days().DaysCounter, 2.0f);
        t.runFor(0.7);
        EXPECT_EQ(t.anim().currentState(), "Jumpscare");
        // The face fills the view: the eyes are straight ahead and within arm's length.
        const Vec3 eyes = (t.at(self + "/Figure/Head/EyeL").position() + t.at(self + "/Figure/Head/EyeR").position()) / 2.f;
        const Vec3 toFace = eyes - cam.position();
        const float angle = std::acos(glm::dot(glm::normalize(toFace), cam.forward()));
        EXPECT_LT(glm::length(toFace), 0.6f);
        EXPECT_LT(angle, 0.2f) << "radians off the view's centre";
    }
}

} // namespace
} // namespace nl::test
