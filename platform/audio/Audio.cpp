/*
 * Chooses the sound output and registers the audio components and per-scene system with the
 * engine. Failure to open a device ends in a silent output, so callers get a usable object on
 * every path.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/audio/SdlAudioOutput.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"

namespace nl {

std::shared_ptr<AudioOutput> openAudioOutput(AudioBackend backend, Log& log) {
    if (backend == AudioBackend::Null)
        return std::make_shared<NullAudioOutput>();
    std::string error, fallback;
    if (auto sdl = SdlAudioOutput::open(error, fallback)) {
        // A filled fallback means opening succeeded, but on the dummy driver.
        if (!fallback.empty())
            log.warning("audio: no sound device (" + fallback + "); playing silently on SDL's dummy driver");
        return sdl;
    }
    log.warning("audio: no sound device (" + error + "); sound is silent");
    return std::make_shared<NullAudioOutput>();
}

void installAudio(Engine& engine, AudioBackend backend) {
    engine.registry().add<SoundSource>("SoundSource");
    engine.registry().add<AudioListener>("AudioListener");
    auto output = openAudioOutput(backend, engine.log());
    auto bank = std::make_shared<SoundBank>();
    // Captured by value, so every scene's system shares one output and one bank.
    engine.addSceneSetup([output, bank](Scene& scene) { scene.addSystem<AudioSystem>(output, bank); });
}

} // namespace nl
