/*
 * Tests SoundSource as game code uses it, with the null backend, so what a source reports depends
 * on the frames run and not on a device. Tests make sources through the fixture, play them, step
 * the engine and read isPlaying() and playbackTime(). A voice starts at the end of the first frame
 * after play(), so n frames of 0.02 s show (n - 1) * 0.02 s of playback. Other tests cover volume
 * limits, enabling, scene files and validation.
 */
#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneLoader.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nl {
namespace {

class SoundSourceTest : public ::testing::Test {
protected:
    SoundSource& source(const char* preset, bool loop = false) {
        SceneObject& o = scene.createObject("speaker");
        auto& s = o.add<SoundSource>();
        s.synth.preset = preset;
        s.loop = loop;
        return s;
    }
    AudioSystem& audio() { return *scene.system<AudioSystem>(); }

    // Has to stay above scene: members are initialised in the order they are declared, and scene's
    // initialiser uses the engine.
    test::TestEngine t;
    // Audio is installed before the scene is made, so the scene gets its AudioSystem.
    Scene& scene = (installAudio(t.engine, AudioBackend::Null), t.scene());
};

TEST_F(SoundSourceTest, OneShotEndsAfterItsLengthAndALoopKeepsPlaying) {
    SoundSource& once = source("thud"); // 0.5 s
    SoundSource& looped = source("thud", true);
    once.play();
    looped.play();
    EXPECT_TRUE(once.isPlaying());
    t.frames(20); // 0.4 s
    EXPECT_TRUE(once.isPlaying());
    EXPECT_NEAR(once.playbackTime(), 0.38, 0.001) << "the first frame only starts the voice";
    // 30 frames in all make 0.58 s: past the one-shot's 0.5 s, and 0.08 s into the loop's second
    // pass.
    t.frames(10);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_EQ(once.playbackTime(), 0);
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_NEAR(looped.playbackTime(), 0.08, 0.001);
}

TEST_F(SoundSourceTest, PlayRestartsAndStopEnds) {
    SoundSource& s = source("creak", true);
    s.play();
    t.frames(11);
    EXPECT_NEAR(s.playbackTime(), 0.2, 0.001);
    s.play();
    // Two frames after the restart show 0.02 s; had play() let the voice run on, it would be 0.24
    // s.
    t.frames(2);
    EXPECT_NEAR(s.playbackTime(), 0.02, 0.001);
    s.stop();
    // Checked before a frame runs: stop() shows at once, and the next frame must not bring the
    // voice back.
    EXPECT_FALSE(s.isPlaying());
    t.frames(1);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(scene.system<AudioSystem>()->output().hasDevice(), false);
}

TEST_F(SoundSourceTest, PauseKeepsThePositionAndResumes) {
    SoundSource& s = source("chaseMusic", true);
    s.play();
    t.frames(6);
    const double before = s.playbackTime();
    audio().setPaused(true);
    EXPECT_TRUE(audio().paused());
    t.frames(25);
    EXPECT_EQ(s.playbackTime(), before);
    EXPECT_TRUE(s.isPlaying());
    audio().setPaused(false);
    // The voice already exists, so no frame goes to starting it and all five count: 5 * 0.02 =
    // 0.1.
    t.frames(5);
    EXPECT_NEAR(s.playbackTime(), before + 0.1, 0.001);
}

TEST_F(SoundSourceTest, PauseIsSharedByEveryScene) {
    audio().setPaused(true);
    // This replaces the fixture's scene, so the test goes on through next and no longer through
    // audio().
    Scene& next = t.scene();
    EXPECT_TRUE(next.system<AudioSystem>()->paused()) << "one switch for all sound";
    next.system<AudioSystem>()->setPaused(false);
}

struct VolumeCase {
    float written;
    float read;
};

// Adds parameters through WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class SoundSourceVolume : public SoundSourceTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(SoundSourceVolume, IsClampedOnEveryWrite) {
    SoundSource& s = source("thud");
    s.setVolume(GetParam().written);
    EXPECT_EQ(s.volume(), GetParam().read);
    // The value handed to the mixer must match the one read back, so both are checked.
    EXPECT_EQ(s.voiceParams().volume, GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundSourceVolume,
                         ::testing::Values(VolumeCase{0.5f, 0.5f}, VolumeCase{-0.2f, 0}, VolumeCase{1.7f, 1},
                                           VolumeCase{0, 0}, VolumeCase{1, 1}, VolumeCase{std::nanf(""), 0}));

TEST_F(SoundSourceTest, ChaseMusicRisesByIncrementsAndStopsAtFull) {
    SoundSource& s = source("chaseMusic", true);
    s.setVolume(0.7f);
    // Steps of 0.004 reach 1 from 0.7 after about 75 writes; the other 25 must hold it at exactly
    // 1.
    for (int i = 0; i < 100; ++i)
        s.setVolume(s.volume() + 0.2f / 50);
    EXPECT_EQ(s.volume(), 1);
    s.setVolume(s.volume() - 5);
    EXPECT_EQ(s.volume(), 0);
}

TEST_F(SoundSourceTest, DisablingStopsAndPlayOnEnableStartsAgain) {
    SoundSource& s = source("wind", true);
    // Set after the source was added and enabled, so the first start below is an explicit play().
    s.playOnEnable = true;
    s.play();
    t.frames(3);
    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    s.play();
    EXPECT_FALSE(s.isPlaying()) << "a disabled source ignores play";
    s.setEnabled(true);
    EXPECT_TRUE(s.isPlaying());
    t.frames(1);
    // Switching off the whole object must act like disabling the component, both on the way out
    // and back in.
    s.object().setActive(false);
    EXPECT_FALSE(s.isPlaying());
    s.object().setActive(true);
    t.frames(2);
    EXPECT_NEAR(s.playbackTime(), 0.02, 0.001) << "from the start again";
}

TEST_F(SoundSourceTest, ThreeDParametersFollowTheObject) {
    SoundSource& s = source("growl");
    s.spatialBlend = 3;
    s.rolloff = "linear";
    s.object().setPosition({4, 1, 2});
    // Parameters are worked out from the fields and the object's position on request, so no frame
    // is needed first.
    const VoiceParams p = s.voiceParams();
    EXPECT_EQ(p.spatialBlend, 1);
    EXPECT_EQ(p.rolloff, Rolloff::Linear);
    EXPECT_EQ(p.position, Vec3(4, 1, 2));
}

// Board's volume is above the limit on purpose, and Bad names a preset that does not exist; both
// load, and the checks come when they are used.
const char* kRoom = R"({
  "objects": [
    {"name": "Camera", "position": [0, 1.6, 0], "components": [{"type": "AudioListener"}]},
    {"name": "Board", "position": [3, 0, 0], "components": [{"type": "SoundSource", "fields": {
       "synth": {"preset": "creak", "seed": 4, "pitch": 0.8}, "volume": 2.5, "spatialBlend": 1,
       "minDistance": 2, "maxDistance": 15, "playOnEnable": true}}]},
    {"name": "Bad", "components": [{"type": "SoundSource", "fields": {
       "synth": {"preset": "squeal"}, "playOnEnable": true}}]}
  ]
})";

TEST_F(SoundSourceTest, SceneFileFieldsAndOneErrorForABadSound) {
    SceneLoader loader(t.engine);
    auto loaded = loader.loadText(kRoom, "room.json");
    ASSERT_TRUE(loaded) << (loader.errors().empty() ? "" : loader.errors().front().message());
    Scene& room = t.engine.setScene(std::move(loaded));
    auto* board = room.find("Board")->get<SoundSource>();
    EXPECT_EQ(board->synth.preset, "creak");
    EXPECT_EQ(board->synth.seed, 4);
    EXPECT_FLOAT_EQ(board->synth.pitch, 0.8f);
    EXPECT_EQ(board->volume(), 1) << "the scene value is clamped when used";
    EXPECT_EQ(board->minDistance, 2);
    EXPECT_TRUE(board->isPlaying());
    auto* bad = room.find("Bad")->get<SoundSource>();
    // A second try after the one made by playOnEnable: the error must still be logged once, not
    // once per play.
    bad->play();
    t.frames(3);
    EXPECT_EQ(t.logged("SoundSource on 'Bad': synth.preset \"squeal\" is not a preset"), 1);
    EXPECT_FALSE(bad->isPlaying()) << "a silent sound ends at once";
    // A spawned copy must carry over the nested synth fields and the volume, not fall back to
    // defaults.
    SceneObject& copy = room.spawn(*room.find("Board"), {0, 0, 5}, Quat{1, 0, 0, 0});
    EXPECT_EQ(copy.get<SoundSource>()->synth.seed, 4);
    EXPECT_EQ(copy.get<SoundSource>()->volume(), 1);
}

TEST_F(SoundSourceTest, BadDistanceFieldsAreNamed) {
    SoundSource& s = source("thud");
    s.rolloff = "log";
    EXPECT_NE(s.validate().find("rolloff \"log\""), std::string::npos);
    // Each field is put right before the next is spoiled, so every message is tied to one cause.
    s.rolloff = "inverse";
    s.minDistance = 0;
    EXPECT_NE(s.validate().find("minDistance 0"), std::string::npos);
    s.minDistance = 5;
    s.maxDistance = 1;
    EXPECT_NE(s.validate().find("maxDistance 1 is below minDistance 5"), std::string::npos);
}

TEST_F(SoundSourceTest, WithoutTheServiceASourceStillKeepsItsState) {
    // A second engine of its own, as the fixture's already has audio installed.
    test::TestEngine bare; // audio not installed: nothing is heard, play and stop still hold
    SoundSource& s = bare.scene().createObject("s").add<SoundSource>();
    s.play();
    bare.frames(2);
    EXPECT_TRUE(s.isPlaying());
    s.stop();
    EXPECT_FALSE(s.isPlaying());
}

} // namespace
} // namespace nl
