/*
 * Sources and listeners add themselves while live; once per frame, endFrame moves time on and sync
 * then pushes their state to two mixers. The device's mixer is the one heard, while the clock
 * decides when a sound has ended and how far it has got. Stops are queued and go out ahead of
 * starts and updates. Pausing reaches both mixers, but volume and listener pose go to the device
 * alone, since the clock produces no output.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/SoundSource.h"

#include <algorithm>

namespace nl {

// The device's mixer plays the sound; the output's clock, given the same commands, says what
// the game sees of it.
struct AudioSystem::Mixers {
    Mixer& device;
    Mixer& clock;
    void start(Mixer::VoiceId id, const std::shared_ptr<const SoundBuffer>& buffer,
               const VoiceParams& params) {
        device.start(id, buffer, params);
        clock.start(id, buffer, params);
    }
    void update(Mixer::VoiceId id, const VoiceParams& params) {
        device.update(id, params);
        clock.update(id, params);
    }
    void stop(Mixer::VoiceId id) {
        device.stop(id);
        clock.stop(id);
    }
};

AudioSystem::AudioSystem(std::shared_ptr<AudioOutput> output, std::shared_ptr<SoundBank> bank)
    : output_(std::move(output)), bank_(std::move(bank)) {}

AudioSystem::~AudioSystem() {
    // The output outlives this scene: take this scene's voices out of it.
    output_->withMixer([this](Mixer& m) {
        Mixers both{m, output_->clock()};
        // Queued ids may belong to sources already gone from sources_, so the loop below would
        // miss them.
        for (Mixer::VoiceId id : stops_)
            both.stop(id);
        for (SoundSource* s : sources_)
            both.stop(s->voice_);
    });
}

void AudioSystem::onSceneBuilt(Scene& scene) {
    // The sounds that start with the scene go first: they are needed at the first frame's end.
    std::vector<SynthParams> atStart, later;
    // The lambda receives itself as an argument in order to recurse. An inactive object ends the
    // walk for its whole subtree.
    auto visit = [&](auto& self, const SceneObject& o) -> void {
        if (!o.activeSelf())
            return;
        for (SoundSource* s : o.getAll<SoundSource>())
            if (s->enabled() && s->validate().empty())
                (s->playOnEnable ? atStart : later).push_back(s->synth);
        for (const SceneObject* child : o.children())
            self(self, *child);
    };
    for (const SceneObject* root : scene.roots())
        visit(visit, *root);
    atStart.insert(atStart.end(), later.begin(), later.end());
    bank_->prepare(atStart);
}

void AudioSystem::setPaused(bool paused) {
    output_->withMixer([paused](Mixer& m) { m.setPaused(paused); });
    output_->clock().setPaused(paused);
}

bool AudioSystem::paused() const { return output_->clock().paused(); }

void AudioSystem::setMasterVolume(float volume) {
    output_->withMixer([volume](Mixer& m) { m.setMasterVolume(volume); });
}

float AudioSystem::masterVolume() const {
    float volume = 0;
    output_->withMixer([&volume](Mixer& m) { volume = m.masterVolume(); });
    return volume;
}

void AudioSystem::endFrame(Scene& scene) {
    // Time moves before the sync, so a voice started in this sync begins at 0 and is not charged
    // for the frame just past.
    output_->advance(scene.time().unscaledDeltaTime);
    output_->advanceClock(scene.time().unscaledDeltaTime);
    output_->withMixer([this](Mixer& m) {
        Mixers both{m, output_->clock()};
        sync(both);
    });
}

Mixer::VoiceId AudioSystem::add(SoundSource& source) {
    sources_.push_back(&source);
    return output_->newVoiceId();
}

void AudioSystem::remove(SoundSource& source) {
    // The pointer goes at once because the source may not outlive this call; the queued id is all
    // the next sync needs.
    std::erase(sources_, &source);
    stops_.push_back(source.voice_);
}

void AudioSystem::addListener(AudioListener& listener) { listeners_.push_back(&listener); }

void AudioSystem::removeListener(AudioListener& listener) { std::erase(listeners_, &listener); }

void AudioSystem::sync(Mixers& mixers) {
    // Stops must precede starts: stop() followed by play() within one frame uses the same id for
    // both, and the reverse order would remove the new voice.
    for (Mixer::VoiceId id : stops_)
        mixers.stop(id);
    stops_.clear();
    ListenerPose pose;
    if (!listeners_.empty()) {
        const SceneObject& ears = listeners_.back()->object();
        pose = {ears.position(), ears.right()};
    }
    mixers.device.setListener(pose);
    for (SoundSource* s : sources_)
        syncSource(mixers, *s);
}

void AudioSystem::syncSource(Mixers& mixers, SoundSource& s) {
    // Checked before the clock is asked: a voice not yet started is unknown there and would be
    // taken for one that has ended.
    if (s.startPending_) {
        s.resolveBuffer();
        mixers.start(s.voice_, s.buffer_, s.voiceParams());
        s.startPending_ = false;
        s.position_ = 0;
        return;
    }
    if (!s.playing_)
        return;
    // A one-shot that has run out on the clock is removed from both mixers, and so is a voice with
    // a null buffer, which ends at the clock's first unpaused advance.
    if (!mixers.clock.isPlaying(s.voice_)) {
        mixers.stop(s.voice_);
        s.playing_ = false;
        s.position_ = 0;
        return;
    }
    mixers.update(s.voice_, s.voiceParams());
    s.position_ = mixers.clock.position(s.voice_);
}

} // namespace nl
