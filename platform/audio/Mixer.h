#pragma once
// Sums the playing voices into interleaved stereo frames with distance attenuation and
// equal-power pan. Pure code: the back ends call it, tests call it directly.
#include "platform/audio/SoundBuffer.h"
#include "platform/core/MathTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace nl {

/// How a 3D voice fades between its minimum and maximum distance.
enum class Rolloff {
    Inverse, ///< minDistance / distance, held at its value at maxDistance beyond it
    Linear,  ///< 1 at minDistance falling linearly to 0 at maxDistance
};

/// The settings of one voice, copied from its sound source each frame.
struct VoiceParams {
    /// Amplitude factor 0..1 (clamped).
    float volume = 1;
    /// Restart at the beginning instead of ending.
    bool loop = false;
    /// 0 = plain 2D (centred, no attenuation), 1 = fully positioned; blends in between.
    float spatialBlend = 0;
    /// Distance in metres up to which a 3D voice plays at full level (> 0).
    float minDistance = 1;
    /// Distance in metres where attenuation stops (inverse) or reaches silence (linear).
    float maxDistance = 500;
    Rolloff rolloff = Rolloff::Inverse;
    /// World position of the voice, metres.
    Vec3 position{0};
};

/// Where the ears are: world position (metres) and the listener's right axis (unit).
struct ListenerPose {
    Vec3 position{0};
    Vec3 right{1, 0, 0};
};

/// Left and right channel gains of a voice.
struct StereoGain {
    float left = 0;
    float right = 0;
};

class Mixer {
public:
    /// Identifies a voice; chosen by the caller, unique among the mixer's voices.
    using VoiceId = uint64_t;

    /// Starts (or restarts) voice `id` from its first frame; a null buffer plays nothing.
    void start(VoiceId id, std::shared_ptr<const SoundBuffer> buffer, const VoiceParams& params);
    /// Changes the settings of a voice, keeping its position; unknown ids are ignored.
    void update(VoiceId id, const VoiceParams& params);
    /// Removes a voice; unknown ids are ignored.
    void stop(VoiceId id);
    /// True while `id` exists and has not reached the end of a one-shot sound.
    bool isPlaying(VoiceId id) const;
    /// The next frame `id` will play (0 for unknown ids).
    size_t position(VoiceId id) const;
    /// Number of voices held, playing or finished.
    size_t voiceCount() const { return voices_.size(); }

    void setListener(const ListenerPose& pose) { listener_ = pose; }
    /// While paused the output is silent and no voice advances.
    void setPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    /// Factor on the whole output, clamped to 0..1.
    void setMasterVolume(float volume);
    float masterVolume() const { return master_; }

    /// Gains a voice with `params` gets from the current listener and master volume; a centred
    /// voice gets 1/sqrt(2) of its level on each channel (equal-power pan), a fully panned one 1.
    StereoGain gainFor(const VoiceParams& params) const;
    /// Writes `frames` interleaved stereo frames (2 × frames floats, clipped to -1..1).
    void mix(float* stereo, size_t frames);
    /// Moves every playing voice on by `frames` without producing output (headless playback).
    void advance(size_t frames);

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const SoundBuffer> buffer;
        VoiceParams params;
        size_t position = 0;
        bool playing = true;
    };
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    void mixVoice(Voice& voice, float* stereo, size_t frames) const;
    static void step(Voice& voice, size_t frames);

    std::vector<Voice> voices_;
    ListenerPose listener_;
    bool paused_ = false;
    float master_ = 1;
};

/// `value` limited to 0..1; NaN reads as 0.
float clampUnit(float value);

} // namespace nl
