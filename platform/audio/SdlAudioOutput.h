#pragma once
// The device output on SDL2's audio callback: 48 kHz stereo float, mixed on SDL's audio thread.
#include "platform/audio/AudioOutput.h"

#include <cstdint>
#include <memory>

namespace nl {

class SdlAudioOutput : public AudioOutput {
public:
    /// Opens the default device. When that fails and SDL_AUDIODRIVER is unset, retries with
    /// SDL's silent "dummy" driver and puts the first failure in `fallbackReason`. Null when
    /// nothing opened, with the reason in `error`.
    static std::unique_ptr<SdlAudioOutput> open(std::string& error, std::string& fallbackReason);
    /// Closes the device (its callback has returned when this ends).
    ~SdlAudioOutput() override;

    /// Holds SDL's device lock around `fn`.
    void withMixer(const std::function<void(Mixer&)>& fn) override;
    /// Nothing: the device's callback moves playback on in real time.
    void advance(float) override {}
    bool hasDevice() const override { return true; }
    /// "SDL audio (<driver>)".
    std::string describe() const override { return "SDL audio (" + driver_ + ")"; }

private:
    SdlAudioOutput() = default;
    bool tryOpen(std::string& error);
    static void callback(void* self, uint8_t* stream, int bytes);

    Mixer mixer_;
    uint32_t device_ = 0;
    std::string driver_;
};

} // namespace nl
