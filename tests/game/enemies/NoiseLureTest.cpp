/*
 * Makes each noise source of the lure scene sound and checks that it sets goitem on Muldra and Nos
 * and moves the shared LurePoint to the noise. The enemies' own behaviours are disabled there, so
 * a raised flag stays up until calmDown clears it.
 */
#include "game/enemies/Grandpa.h"
#include "game/enemies/Muldra.h"
#include "game/enemies/NOS.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Colliders.h"
#include "tests/game/enemies/LureScene.h"

namespace nl::test {
namespace {

struct NoiseLures : LureRoom {
    bool lured(const char* enemy) { return object(enemy)->get<LuredEnemy>()->goitem; }
    // Needed between two noises in one test: without it the flags and position left by the first
    // would pass for the effect of the second.
    void calmDown() {
        object("Muldra")->get<Muldra>()->goitem = false;
        object("Nos")->get<NOS>()->goitem = false;
        object("LurePoint")->setPosition(Vec3(30, 0, 30));
    }
    Vec3 lurePoint() { return object("LurePoint")->position(); }
    void stand(Vec3 at) {
        object("Player")->setPosition(at);
        // Setting the position alone triggers nothing; the overlap with the board is noticed when
        // the scene steps.
        g.frames(1);
    }
};

TEST_F(NoiseLures, TheBoardCreaksOnceForThePlayerAndAgainOnlyAfterItsCooldown) {
    stand(Vec3(0, 0, 0));
    EXPECT_TRUE(object("Board")->get<SoundSource>()->isPlaying());
    EXPECT_TRUE(lured("Muldra"));
    EXPECT_TRUE(lured("Nos"));
    const Grandpa& grandpa = *object("Grandpa")->get<Grandpa>();
    EXPECT_FALSE(grandpa.searching || grandpa.chasing || grandpa.walking) << "Grandpa hears nothing";
    EXPECT_EQ(lurePoint(), object("Board")->position());

    calmDown();
    // Each pass takes four frames, so 20 passes make 80 frames at 0.02 s; even passes stand on the
    // board, odd ones 3 m away.
    for (int i = 0; i < 20; ++i) { // back and forth for 1.6 s
        stand(Vec3(0, 0, i % 2 ? -3.f : 0.f));
        g.frames(3);
    }
    EXPECT_FALSE(lured("Muldra"));
    stand(Vec3(0, 0, 0));
    // This brings the time since the first creak to about 2.2 s, past the cooldown, while the
    // player stays put.
    g.frames(30);
    EXPECT_TRUE(lured("Muldra")) << "switched back on with the player on the board";
    EXPECT_TRUE(lured("Nos"));
}

TEST_F(NoiseLures, OnlyThePlayerMakesTheBoardCreak) {
    object("Vase")->setPosition(Vec3(0, 0.5f, 0));
    g.frames(30);
    EXPECT_FALSE(object("Board")->get<SoundSource>()->isPlaying());
    EXPECT_TRUE(object("Board")->get<BoxCollider>()->enabled());
    EXPECT_NE(lurePoint(), object("Board")->position()) << "the vase's own landing may lure, the board not";
}

TEST_F(NoiseLures, AFallingObjectLuresToWhereItLandsOnlyOnLandingSurfaces) {
    object("Vase")->setPosition(Vec3(6, 2, 0));
    int frames = 0;
    // A fall from 2 m takes about 0.6 s; the cap of 100 frames ends the loop after 2 s if no lure
    // comes.
    while (!lured("Muldra") && frames++ < 100)
        g.frames(1);
    EXPECT_TRUE(lured("Nos"));
    EXPECT_TRUE(object("Vase")->get<SoundSource>()->isPlaying());
    g.frames(60);
    EXPECT_NEAR(lurePoint().x, 6, 0.3f);
    // The drop began at height 2, so a low y shows that the lure point was taken at the landing.
    EXPECT_LT(lurePoint().y, 0.5f);

    calmDown();
    object("Vase")->setPosition(Vec3(20, 2, 0)); // onto the untagged rug
    g.frames(60);
    EXPECT_FALSE(lured("Muldra"));
}

TEST_F(NoiseLures, ThePianoLuresBothToIt) {
    ASSERT_TRUE(object("Piano")->get<Behaviour>()->invoke("MuldraComeToPiano"));
    EXPECT_TRUE(lured("Muldra"));
    EXPECT_TRUE(lured("Nos"));
    EXPECT_EQ(lurePoint(), object("Piano")->position());
}

TEST_F(NoiseLures, TheLatestNoiseWins) {
    // The board moves LurePoint first, so the piano has to overwrite a position already set by
    // another noise.
    stand(Vec3(0, 0, 0));
    object("Piano")->get<Behaviour>()->invoke("MuldraComeToPiano");
    EXPECT_EQ(lurePoint(), object("Piano")->position());
}

} // namespace
} // namespace nl::test
