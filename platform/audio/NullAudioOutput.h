#pragma once
// The headless output: no device; playback advances by the frames' real time, so one-shot
// sounds still end and positions still move.
#include "platform/audio/AudioOutput.h"

namespace nl {

class NullAudioOutput : public AudioOutput {
public:
    /// Runs `fn` at once: no other thread touches this mixer.
    void withMixer(const std::function<void(Mixer&)>& fn) override { fn(mixer_); }
    /// Moves playback on by `seconds` (fractions of a frame carry over to the next call).
    void advance(float seconds) override;
    bool hasDevice() const override { return false; }
    std::string describe() const override { return "no sound device"; }

private:
    Mixer mixer_;
    double carry_ = 0; // fraction of a frame left over from earlier advances
};

} // namespace nl
