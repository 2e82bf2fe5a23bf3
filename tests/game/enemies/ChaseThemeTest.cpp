/*
 * Checks how the music follows the enemies' chasing flags and the player's being outdoors. The
 * tests set those flags directly, step frames of 0.02 s, and compare source volumes with the level
 * the fade should have reached.
 */
#include "game/enemies/Grandpa.h"
#include "game/enemies/Muldra.h"
#include "game/player/PITIO.h"
#include "platform/audio/SoundSource.h"
#include "tests/game/enemies/LureScene.h"

namespace nl::test {
namespace {

struct ChaseMusic : LureRoom {
    float volume(const char* source) {
        return s->findPath(std::string("Music/") + source)->get<SoundSource>()->volume();
    }
    void setChasing(const char* enemy, bool on) { s->findPath(enemy)->get<ChasingEnemy>()->chasing = on; }
    void outside(bool on) { s->findPath("Player")->get<PITIO>()->Outside = on; }
};

TEST_F(ChaseMusic, RisesWithAChaseToFullAndFadesOnlyOnceNoEnemyChases) {
    EXPECT_EQ(volume("Chase"), 0);
    setChasing("Grandpa", true);
    g.frames(1);
    EXPECT_NEAR(volume("Chase"), 0.7f + 0.2f * 0.02f, 1e-4f) << "a chase starts loud";
    // The volume climbs 0.2 a second from 0.7: 73 frames give 0.992, and 76 would give 1.004,
    // which is held at 1.
    g.frames(72); // 1.46 s
    EXPECT_LT(volume("Chase"), 1);
    g.frames(3);
    EXPECT_EQ(volume("Chase"), 1);

    setChasing("Muldra", true);
    setChasing("Grandpa", false);
    g.frames(50);
    EXPECT_EQ(volume("Chase"), 1) << "another enemy still chases";
    setChasing("Muldra", false);
    // Two seconds of fading at 0.2 a second leave 0.6; the next 3.2 s are more than the 3 s needed
    // to reach 0.
    g.frames(100);
    EXPECT_NEAR(volume("Chase"), 0.6f, 1e-3f);
    g.frames(160);
    EXPECT_EQ(volume("Chase"), 0);
}

TEST_F(ChaseMusic, OutdoorsTheAmbienceMakesWayAndComesBackAfter) {
    outside(true);
    setChasing("Nos", true);
    g.frames(1);
    for (const char* amb : {"Amb", "AmbMus", "Outside"})
        EXPECT_EQ(volume(amb), 0) << amb;
    setChasing("Nos", false);
    g.frames(50);
    EXPECT_NEAR(volume("Outside"), 0.3f, 1e-3f);
    EXPECT_NEAR(volume("Amb"), 0.3f, 1e-3f);
    // 0.3 per second is added twice each frame, so one second brings 0.6.
    EXPECT_NEAR(volume("AmbMus"), 0.6f, 1e-3f) << "raised in both outdoor steps";
}

TEST_F(ChaseMusic, IndoorsTheAmbienceIsLeftAlone) {
    outside(false);
    setChasing("Muldra", true);
    g.frames(30);
    setChasing("Muldra", false);
    g.frames(30);
    for (const char* amb : {"Amb", "AmbMus", "Outside"})
        EXPECT_EQ(volume(amb), 0.5f) << amb;
}

} // namespace
} // namespace nl::test
