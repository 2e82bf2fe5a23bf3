// Costs of mixing, of the per-frame sync of sound sources, and of rendering the presets.
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/SoundSource.h"
#include "platform/audio/Synth.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace nl {
namespace {

SynthParams preset(size_t i) {
    SynthParams p;
    p.preset = Synth::presetNames()[i % Synth::presetNames().size()];
    p.seed = static_cast<int>(i);
    return p;
}

// 40 looped voices, half of them 3D around the listener, mixed in device-sized blocks.
void Mix40SourcesOneSecond(benchmark::State& state) {
    SoundBank bank;
    Mixer mixer;
    std::string error;
    for (size_t i = 0; i < 40; ++i) {
        VoiceParams p;
        p.loop = true;
        p.volume = 0.5f;
        p.spatialBlend = i % 2 ? 1.f : 0.f;
        p.position = Vec3(static_cast<float>(i % 7) - 3, 0, static_cast<float>(i % 5));
        mixer.start(i + 1, bank.get(preset(i), error), p);
    }
    std::vector<float> block(2 * 1024);
    for (auto _ : state) {
        for (size_t done = 0; done < kAudioSampleRate; done += 1024)
            mixer.mix(block.data(), std::min<size_t>(1024, kAudioSampleRate - done));
        benchmark::DoNotOptimize(block.data());
    }
    state.SetItemsProcessed(state.iterations() * kAudioSampleRate);
    // Seconds of audio produced per second of work.
    state.counters["realtime"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(Mix40SourcesOneSecond)->Unit(benchmark::kMillisecond);

// One game frame of a scene with 40 playing 3D sources (the game-thread side of audio).
void FrameWith40PlayingSources(benchmark::State& state) {
    test::TestEngine t;
    installAudio(t.engine, AudioBackend::Null);
    Scene& s = t.scene();
    for (size_t i = 0; i < 40; ++i) {
        auto& src = s.createObject("speaker").add<SoundSource>();
        src.synth = preset(i);
        src.loop = true;
        src.spatialBlend = 1;
        src.play();
    }
    t.frames(1);
    for (auto _ : state)
        s.frame(1.f / 60.f);
}
BENCHMARK(FrameWith40PlayingSources);

void RenderEveryPreset(benchmark::State& state) {
    std::string error;
    for (auto _ : state)
        for (size_t i = 0; i < Synth::presetNames().size(); ++i)
            benchmark::DoNotOptimize(Synth::render(preset(i), error).samples.data());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Synth::presetNames().size()));
}
BENCHMARK(RenderEveryPreset)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nl
