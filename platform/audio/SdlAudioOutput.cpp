#include "platform/audio/SdlAudioOutput.h"

#include <SDL.h>

#include <cstdlib>

namespace nl {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open(std::string& error, std::string& fallbackReason) {
    std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput);
    if (out->tryOpen(error))
        return out;
    if (std::getenv("SDL_AUDIODRIVER"))
        return nullptr; // a driver chosen on purpose is not second-guessed
    // Machines without a sound card fail in the default driver; the dummy driver still runs
    // the callback, so the game behaves the same, only silent.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    std::string second;
    const bool ok = out->tryOpen(second);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!ok) {
        error += "; dummy driver: " + second;
        return nullptr;
    }
    fallbackReason = error;
    error.clear();
    return out;
}

bool SdlAudioOutput::tryOpen(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kAudioSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = [](void* self, Uint8* stream, int bytes) { callback(self, stream, bytes); };
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0); // SDL converts if it must
    if (device_ == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "?";
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ == 0)
        return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::withMixer(const std::function<void(Mixer&)>& fn) {
    SDL_LockAudioDevice(device_);
    fn(mixer_);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::callback(void* self, uint8_t* stream, int bytes) {
    // SDL holds the device lock around this call.
    auto* out = static_cast<SdlAudioOutput*>(self);
    out->mixer_.mix(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / (2 * sizeof(float)));
}

} // namespace nl
