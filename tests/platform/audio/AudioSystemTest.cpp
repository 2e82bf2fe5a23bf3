/*
 * Follows sound from SoundSource components through the AudioSystem to the mixer, without a
 * device. Each scene made by the engine gets an AudioSystem on the same shared output and bank, so
 * voices from different scenes meet in one mixer. A test starts sources, runs a frame to pass
 * their state on, then mixes a single frame by hand and reads the channel gains from it.
 */
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/audio/SoundSource.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

// A scene wired to an output the test can mix from, as the device would.
class AudioSystemTest : public ::testing::Test {
protected:
    // The setup is registered before a test asks for its first scene, as it acts when a scene is
    // made.
    AudioSystemTest() {
        t.engine.addSceneSetup([this](Scene& s) { s.addSystem<AudioSystem>(output, bank); });
    }
    // Returns raw samples, which carry the wave's sign; callers compare absolute values. Each call
    // also moves the voices on by one frame.
    StereoGain mixOne() {
        float out[2];
        output->withMixer([&out](Mixer& m) { m.mix(out, 1); });
        return {out[0], out[1]};
    }
    size_t voices() {
        size_t n = 0;
        output->withMixer([&n](Mixer& m) { n = m.voiceCount(); });
        return n;
    }
    SoundSource& source(Scene& s, Vec3 at) {
        SceneObject& o = s.createObject("speaker");
        o.setPosition(at);
        auto& src = o.add<SoundSource>();
        src.synth.wave = "square"; // a constant level, so one frame shows the gains
        src.synth.frequency = 20;
        // No attack or decay and full sustain, so the level is there from the first sample.
        src.synth.attack = src.synth.decay = 0;
        src.synth.sustain = 1;
        src.loop = true;
        src.spatialBlend = 1;
        src.minDistance = 1;
        return src;
    }

    test::TestEngine t;
    std::shared_ptr<NullAudioOutput> output = std::make_shared<NullAudioOutput>();
    std::shared_ptr<SoundBank> bank = std::make_shared<SoundBank>();
};

TEST_F(AudioSystemTest, ListenerOnTheCameraPansAndAttenuates) {
    Scene& s = t.scene();
    SceneObject& camera = s.createObject("Camera");
    camera.setPosition({0, 0, 10});
    camera.setEulerAngles({0, 180, 0}); // facing -z: world +x is on its left
    camera.add<AudioListener>();
    source(s, {2, 0, 10}).play();
    t.frames(1);
    const StereoGain g = mixOne();
    // Inverse rolloff gives 1 / 2 = 0.5, and the source lies fully to the left, so that channel
    // gets all of it.
    EXPECT_NEAR(std::abs(g.left), 0.9f * 0.5f, 1e-3f) << "2 m away with minDistance 1, at the gain's peak";
    EXPECT_NEAR(g.right, 0, 1e-4f);
}

TEST_F(AudioSystemTest, WithoutAListenerTheEarsAreAtTheOrigin) {
    Scene& s = t.scene();
    source(s, {0, 0, 4}).play();
    t.frames(1);
    const StereoGain g = mixOne();
    // At 4 m the gain is 1 / 4, and a source straight ahead is shared equally between the
    // channels.
    EXPECT_NEAR(std::abs(g.left), 0.9f * 0.25f * 0.70710678f, 1e-3f);
    EXPECT_NEAR(std::abs(g.left), std::abs(g.right), 1e-6f);
}

TEST_F(AudioSystemTest, VolumeChangesReachTheMixerAtTheFrameEnd) {
    Scene& s = t.scene();
    SoundSource& src = source(s, {0, 0, 0});
    src.play();
    t.frames(1);
    const float full = std::abs(mixOne().left);
    src.setVolume(0.5f);
    // No frame has run since setVolume, so the mixer still plays at the old level.
    EXPECT_NEAR(std::abs(mixOne().left), full, 1e-6f);
    t.frames(1);
    EXPECT_NEAR(std::abs(mixOne().left), 0.5f * full, 1e-6f);
}

TEST_F(AudioSystemTest, ASceneTakesItsVoicesAlongWhenReplaced) {
    Scene& first = t.scene();
    source(first, {0, 0, 0}).play();
    source(first, {1, 0, 0}).play();
    t.frames(1);
    EXPECT_EQ(voices(), 2u);
    // Asking for a scene again replaces the first one; its voices must leave the shared mixer
    // without a frame being run.
    t.scene();
    EXPECT_EQ(voices(), 0u);
}

TEST_F(AudioSystemTest, RemovedObjectsStopTheirSound) {
    Scene& s = t.scene();
    SoundSource& src = source(s, {0, 0, 0});
    src.play();
    t.frames(1);
    s.remove(src.object());
    t.frames(1);
    EXPECT_EQ(voices(), 0u);
}

} // namespace
} // namespace nl
