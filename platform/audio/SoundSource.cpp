/*
 * Calls to play and stop only change flags or queue a voice id; AudioSystem's sync carries them to
 * the mixers at the frame's end and writes the playing state and position back. Enabling takes a
 * new voice id, and disabling stops the sound and leaves the system. Invalid fields give a silent
 * voice and one log message.
 */
#include "platform/audio/SoundSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

#include <sstream>

namespace nl {

void SoundSource::reflect(Reflector& r) {
    Component::reflect(r);
    r.field("synth", synth);
    // This hands over the raw member, past setVolume's clamp, which is why volume() clamps again
    // on reading.
    r.field("volume", volume_);
    r.field("loop", loop);
    r.field("playOnEnable", playOnEnable);
    r.field("spatialBlend", spatialBlend);
    r.field("minDistance", minDistance);
    r.field("maxDistance", maxDistance);
    r.field("rolloff", rolloff);
}

void SoundSource::play() {
    if (!isActiveAndEnabled())
        return;
    playing_ = true;
    // Set even when already playing, so the next sync restarts the voice under its existing id.
    startPending_ = true;
    position_ = 0;
}

void SoundSource::stop() {
    if (system_ && (playing_ || startPending_))
        system_->stopVoice(voice_);
    playing_ = false;
    // Cancels a play not yet synced, so play and stop within one frame make no sound.
    startPending_ = false;
    position_ = 0;
}

double SoundSource::playbackTime() const {
    return static_cast<double>(position_) / kAudioSampleRate;
}

VoiceParams SoundSource::voiceParams() const {
    VoiceParams p;
    p.volume = volume();
    p.loop = loop;
    p.spatialBlend = clampUnit(spatialBlend);
    p.minDistance = minDistance;
    p.maxDistance = maxDistance;
    p.rolloff = rolloff == "linear" ? Rolloff::Linear : Rolloff::Inverse;
    p.position = object().position();
    return p;
}

std::string SoundSource::validate() const {
    if (std::string e = synth.validate(); !e.empty())
        return e;
    std::ostringstream s;
    // The distance checks are written as negated comparisons so that NaN fails them too.
    if (rolloff != "inverse" && rolloff != "linear")
        s << "rolloff \"" << rolloff << "\" is not \"inverse\" or \"linear\"";
    else if (!(minDistance > 0))
        s << "minDistance " << minDistance << " must be above 0";
    else if (!(maxDistance >= minDistance))
        s << "maxDistance " << maxDistance << " is below minDistance " << minDistance;
    return s.str();
}

// Runs at every start, so changed synth fields take effect at the next play. It needs system_ set,
// which holds for sources registered with the system.
void SoundSource::resolveBuffer() {
    std::string error = validate();
    buffer_ = error.empty() ? system_->bank().get(synth, error) : nullptr;
    report(error);
}

void SoundSource::report(const std::string& error) {
    if (error.empty() || reported_)
        return;
    reported_ = true; // once per source: a bad field would otherwise flood the log
    engine().log().error("SoundSource on '" + object().path() + "': " + error + "; it stays silent");
}

void SoundSource::onEnable() {
    system_ = scene().system<AudioSystem>();
    if (system_) {
        voice_ = system_->add(*this);
        // The samples are fetched when the voice starts, at a frame's end: while a scene
        // loads, the bank may still be rendering them.
        report(validate());
    }
    if (playOnEnable)
        play();
}

// Both stop and remove use system_, so it is cleared last. The same id may be queued twice; the
// second stop finds no voice and does nothing.
void SoundSource::onDisable() {
    stop();
    if (system_)
        system_->remove(*this);
    system_ = nullptr;
}

} // namespace nl
