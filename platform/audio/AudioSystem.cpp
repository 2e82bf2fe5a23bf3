#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/SoundSource.h"

#include <algorithm>

namespace nl {

AudioSystem::AudioSystem(std::shared_ptr<AudioOutput> output, std::shared_ptr<SoundBank> bank)
    : output_(std::move(output)), bank_(std::move(bank)) {}

AudioSystem::~AudioSystem() {
    // The output outlives this scene: take this scene's voices out of it.
    output_->withMixer([this](Mixer& m) {
        for (Mixer::VoiceId id : stops_)
            m.stop(id);
        for (SoundSource* s : sources_)
            m.stop(s->voice_);
    });
}

void AudioSystem::setPaused(bool paused) {
    output_->withMixer([paused](Mixer& m) { m.setPaused(paused); });
}

bool AudioSystem::paused() const {
    bool paused = false;
    output_->withMixer([&paused](Mixer& m) { paused = m.paused(); });
    return paused;
}

void AudioSystem::setMasterVolume(float volume) {
    output_->withMixer([volume](Mixer& m) { m.setMasterVolume(volume); });
}

float AudioSystem::masterVolume() const {
    float volume = 0;
    output_->withMixer([&volume](Mixer& m) { volume = m.masterVolume(); });
    return volume;
}

void AudioSystem::endFrame(Scene& scene) {
    output_->advance(scene.time().unscaledDeltaTime);
    output_->withMixer([this](Mixer& m) { sync(m); });
}

Mixer::VoiceId AudioSystem::add(SoundSource& source) {
    sources_.push_back(&source);
    return output_->newVoiceId();
}

void AudioSystem::remove(SoundSource& source) {
    std::erase(sources_, &source);
    stops_.push_back(source.voice_);
}

void AudioSystem::addListener(AudioListener& listener) { listeners_.push_back(&listener); }

void AudioSystem::removeListener(AudioListener& listener) { std::erase(listeners_, &listener); }

void AudioSystem::sync(Mixer& mixer) {
    for (Mixer::VoiceId id : stops_)
        mixer.stop(id);
    stops_.clear();
    ListenerPose pose;
    if (!listeners_.empty()) {
        const SceneObject& ears = listeners_.back()->object();
        pose = {ears.position(), ears.right()};
    }
    mixer.setListener(pose);
    for (SoundSource* s : sources_)
        syncSource(mixer, *s);
}

void AudioSystem::syncSource(Mixer& mixer, SoundSource& s) {
    if (s.startPending_) {
        mixer.start(s.voice_, s.buffer_, s.voiceParams());
        s.startPending_ = false;
        s.position_ = 0;
        return;
    }
    if (!s.playing_)
        return;
    if (!mixer.isPlaying(s.voice_)) {
        mixer.stop(s.voice_);
        s.playing_ = false;
        s.position_ = 0;
        return;
    }
    mixer.update(s.voice_, s.voiceParams());
    s.position_ = mixer.position(s.voice_);
}

} // namespace nl
