/*
 * Checks a particle emitter over time: birth rate, motion, growth, fading, death, the cap on live
 * particles and what happens out of view. Each test adds a camera first, since visibility decides
 * whether particles are kept, then starts an emitter and steps the engine at 50 frames a second.
 */
#include "platform/render/ParticleEmitter.h"
#include "tests/platform/render/RenderFixture.h"

namespace nl::test {
namespace {

class ParticleEmitterTest : public RenderFixture {
  protected:
    ParticleEmitter& emitter(Vec3 at) {
        SceneObject& o = scene->createObject("Smoke");
        o.setPosition(at);
        auto& e = o.add<ParticleEmitter>();
        e.rate = 10;
        e.lifetime = 1;
        // Without spread or acceleration the particles rise straight up at a steady speed, so
        // their height can be worked out.
        e.spread = 0;
        e.acceleration = Vec3(0);
        return e;
    }
};

TEST_F(ParticleEmitterTest, BornAtTheRateTheyRiseGrowAndFadeAndDieAtTheirLifetime) {
    addCamera("Cam", {0, 1, -5});
    ParticleEmitter& e = emitter({0, 1, 0});
    e.play();
    t.frames(25); // 0.5 s
    ASSERT_NEAR(static_cast<int>(e.particles().size()), 5, 1);
    const Particle& oldest = e.particles().front();
    // About 0.5 s at 0.6 m/s lifts it 0.3 m from y = 1, which leaves room for a birth slightly
    // after the start.
    EXPECT_GT(oldest.position.y, 1.2f) << "launched up at 0.6 m/s";
    EXPECT_NEAR(e.sizeOf(oldest), 0.2f + 0.6f * e.lifeFraction(oldest), 1e-4f);
    EXPECT_LT(e.colorOf(oldest).a, e.startColor.a);
    t.frames(75);
    EXPECT_NEAR(static_cast<int>(e.particles().size()), 10, 1) << "a 1 s life at 10 a second";
    e.stop();
    // 51 frames are 1.02 s, just over one lifetime, so even a particle born right before the stop
    // is gone.
    t.frames(51);
    EXPECT_TRUE(e.particles().empty());
}

TEST_F(ParticleEmitterTest, OffScreenItKeepsNoParticlesButItsClockRuns) {
    addCamera("Cam", {0, 1, -5}); // looks along +z
    ParticleEmitter& behind = emitter({0, 1, -20});
    behind.duration = 1;
    behind.play();
    t.frames(25);
    EXPECT_TRUE(behind.particles().empty());
    EXPECT_TRUE(behind.isEmitting());
    // Together with the 25 frames before, this makes 55 frames or 1.1 s, past the duration of 1 s.
    t.frames(30);
    EXPECT_FALSE(behind.isEmitting()) << "its 1 s of emission passed while unseen";
    ParticleEmitter& ahead = emitter({0, 1, 5});
    ahead.maxParticles = 3;
    ahead.play();
    t.frames(50);
    EXPECT_EQ(ahead.particles().size(), 3u) << "capped";
}

} // namespace
} // namespace nl::test
