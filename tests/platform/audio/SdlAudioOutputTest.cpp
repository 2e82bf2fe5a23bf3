#include "platform/audio/Audio.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundSource.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

namespace nl {
namespace {

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

std::shared_ptr<const SoundBuffer> tone() {
    return std::make_shared<const SoundBuffer>(SoundBuffer{std::vector<float>(48000, 0.25f)});
}

TEST(SdlAudioOutput, DummyDriverOpensAndPullsTheMixer) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    test::TestEngine t;
    auto out = openAudioOutput(AudioBackend::Sdl, t.engine.log());
    EXPECT_EQ(t.logged("warning"), 0);
    ASSERT_TRUE(out->hasDevice());
    EXPECT_EQ(out->describe(), "SDL audio (dummy)");
    out->withMixer([](Mixer& m) { m.start(1, tone(), VoiceParams{}); });
    size_t position = 0;
    // Waits for progress, not for a duration: the callback runs on SDL's own thread.
    for (int i = 0; i < 500 && position == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        out->withMixer([&](Mixer& m) { position = m.position(1); });
    }
    EXPECT_GT(position, 0u) << "the device callback mixes";
}

// A replay must see its sounds end on the same frames as the recorded run: the game reads the
// output's clock, moved by the frames, never the device thread's progress.
TEST(SdlAudioOutput, WhatTheGameReadsOfASoundFollowsTheFramesNotTheDevice) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    test::TestEngine t;
    installAudio(t.engine, AudioBackend::Sdl);
    Scene& scene = t.scene();
    auto& once = scene.createObject("speaker").add<SoundSource>();
    once.synth.preset = "thud"; // 0.5 s
    once.play();
    t.frames(20); // 0.4 s of game time, much less of the wall clock's
    EXPECT_TRUE(once.isPlaying());
    EXPECT_NEAR(once.playbackTime(), 0.38, 0.001) << "as in a headless run";
    t.frames(10);
    EXPECT_FALSE(once.isPlaying()) << "ended after its length in frames";
}

TEST(SdlAudioOutput, MissingDriverFallsBackToSilenceWithOneWarning) {
    ScopedEnv driver("SDL_AUDIODRIVER", "nonexistent");
    test::TestEngine t;
    installAudio(t.engine, AudioBackend::Sdl);
    t.scene();
    t.frames(2);
    Scene& second = t.scene();
    t.frames(2);
    EXPECT_EQ(t.logged("warning: audio: no sound device"), 1) << "one warning per engine";
    AudioOutput& out = second.system<AudioSystem>()->output();
    EXPECT_FALSE(out.hasDevice());
}

TEST(SdlAudioOutput, UnsetDriverEndsOnADeviceWithAtMostOneWarning) {
    ScopedEnv driver("SDL_AUDIODRIVER", nullptr); // no sound card here: SDL's dummy driver takes over
    test::TestEngine t;
    auto out = openAudioOutput(AudioBackend::Sdl, t.engine.log());
    EXPECT_TRUE(out->hasDevice()) << out->describe();
    EXPECT_LE(t.logged("warning"), 1);
}

TEST(SdlAudioOutput, DeviceReceivesTheMixedStereoFloats) {
    const std::string file = test::tempPath("mix.raw");
    ScopedEnv driver("SDL_AUDIODRIVER", "disk"); // SDL's disk driver writes what the callback mixes
    ScopedEnv path("SDL_DISKAUDIOFILE", file.c_str());
    test::TestEngine t;
    auto out = openAudioOutput(AudioBackend::Sdl, t.engine.log());
    ASSERT_TRUE(out->hasDevice());
    out->withMixer([](Mixer& m) { m.start(1, tone(), VoiceParams{}); });
    // The device may pull a block or two of silence before the voice starts (a busy machine).
    std::vector<float> frames;
    size_t first = 0;
    for (int i = 0; i < 500; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        frames.resize(bytes.size() / sizeof(float));
        std::memcpy(frames.data(), bytes.data(), frames.size() * sizeof(float));
        first = 0;
        while (first < frames.size() && frames[first] == 0.f)
            first += 2;
        if (first + 2 <= frames.size())
            break;
    }
    ASSERT_LE(first + 2, frames.size()) << "the tone reached the device";
    EXPECT_NEAR(frames[first], 0.25f * 0.70710678f, 1e-6f) << "left";
    EXPECT_NEAR(frames[first + 1], 0.25f * 0.70710678f, 1e-6f) << "right";
}

TEST(SdlAudioOutput, NullBackendLogsNothing) {
    test::TestEngine t;
    auto out = openAudioOutput(AudioBackend::Null, t.engine.log());
    EXPECT_FALSE(out->hasDevice());
    EXPECT_EQ(t.lines.size(), 0u);
}

} // namespace
} // namespace nl
