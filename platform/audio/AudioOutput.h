#pragma once
// Where mixed sound goes: a device pulling from the mixer on its own thread, or nothing
// (headless). The mixer is reachable only through withMixer, which keeps the device's
// callback out while the game thread changes it: the single seam between the two threads.
#include "platform/audio/Mixer.h"

#include <functional>
#include <string>

namespace nl {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// Runs `fn` on the mixer with the device callback held off (game thread only).
    virtual void withMixer(const std::function<void(Mixer&)>& fn) = 0;
    /// Called once per frame with its real duration in seconds (>= 0); an output without a
    /// device moves playback on by that much.
    virtual void advance(float seconds) = 0;
    /// True when a device (possibly SDL's silent dummy driver) pulls the mixer.
    virtual bool hasDevice() const = 0;
    /// A short description for the log, e.g. "SDL audio (pulseaudio)" or "no sound device".
    virtual std::string describe() const = 0;

    /// A voice id not used before on this output (game thread only).
    Mixer::VoiceId newVoiceId() { return ++lastVoice_; }

    /// What the game reads of its sounds (playing or ended, position): a mixer that never
    /// mixes, given the same commands as the device's and moved on only by the frames' real
    /// time, so that every run of the same frames sees the same, whatever the device's thread
    /// has pulled (game thread only).
    Mixer& clock() { return clock_; }
    /// Moves the clock on by `seconds` (>= 0; fractions of a sample frame carry over).
    void advanceClock(float seconds) { clock_.advance(framesIn(seconds, clockCarry_)); }

    /// Whole sample frames in `seconds` plus the fraction in `carry`, which keeps the new
    /// remainder; 0 for seconds <= 0.
    static size_t framesIn(float seconds, double& carry);

private:
    Mixer::VoiceId lastVoice_ = 0;
    Mixer clock_;
    double clockCarry_ = 0;
};

} // namespace nl
