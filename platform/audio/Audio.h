#pragma once
// Installs the audio service: the sound components and an AudioSystem in every new scene,
// all playing through one output opened here.
#include "platform/audio/AudioOutput.h"

#include <memory>

namespace nl {

class Engine;
class Log;

/// Which output sounds go to.
enum class AudioBackend {
    Null, ///< no device: tests and headless runs
    Sdl,  ///< SDL2's audio device; without a device, silence after one warning
};

/// Opens the output of `backend`. A device that cannot be opened gives the null output and
/// one warning on `log`, never an error.
std::shared_ptr<AudioOutput> openAudioOutput(AudioBackend backend, Log& log);

/// Registers SoundSource and AudioListener and installs an AudioSystem on every new scene.
/// Call once per engine, before the first scene is created.
void installAudio(Engine& engine, AudioBackend backend);

} // namespace nl
