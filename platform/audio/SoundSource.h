#pragma once
// A sound source on a scene object: plays its synthesised sound once or looped, in 2D or at
// the object's position. Play state changes reach the mixer at the end of the frame.
#include "platform/audio/Mixer.h"
#include "platform/audio/SynthParams.h"
#include "platform/core/Component.h"

#include <memory>
#include <string>

namespace nl {

class AudioSystem;

class SoundSource : public Component {
public:
    /// The sound, as "synth": {"preset": "creak", "seed": 2} or a custom voice.
    SynthParams synth;
    /// Restart at the beginning instead of ending.
    bool loop = false;
    /// Play whenever the source goes live (scene start, object switched on, re-enabled).
    bool playOnEnable = false;
    /// 0 = 2D (centred, no attenuation) .. 1 = 3D at the object's position; clamped to 0..1.
    float spatialBlend = 0;
    /// Metres within which a 3D source plays at full level; above 0.
    float minDistance = 1;
    /// Metres where attenuation stops ("inverse") or reaches silence ("linear"); >= minDistance.
    float maxDistance = 500;
    /// "inverse" (minDistance / distance) or "linear".
    std::string rolloff = "inverse";

    /// Scene fields: synth, volume, loop, playOnEnable, spatialBlend, minDistance, maxDistance, rolloff.
    void reflect(Reflector& r) override;

    /// Starts the sound from its beginning (restarts it when playing). Ignored while the source
    /// is not live (disabled or on an inactive object).
    void play();
    /// Stops the sound; the next play starts from the beginning.
    void stop();
    /// True from play until stop, disable or the end of a one-shot sound (seen at a frame's end).
    bool isPlaying() const { return playing_; }
    /// Seconds into the sound at the last frame's end (0 when not playing).
    double playbackTime() const;

    /// Volume 0..1; every write is clamped (NaN reads as 0).
    float volume() const { return clampUnit(volume_); }
    void setVolume(float volume) { volume_ = clampUnit(volume); }

    /// The mixer settings for this frame (game thread).
    VoiceParams voiceParams() const;
    /// Empty when the fields are valid, else a message naming the field.
    std::string validate() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class AudioSystem;
    void resolveBuffer();
    void report(const std::string& error);

    float volume_ = 1;
    AudioSystem* system_ = nullptr;
    Mixer::VoiceId voice_ = 0;
    std::shared_ptr<const SoundBuffer> buffer_;
    bool playing_ = false;
    bool startPending_ = false;
    bool reported_ = false;
    size_t position_ = 0;
};

} // namespace nl
