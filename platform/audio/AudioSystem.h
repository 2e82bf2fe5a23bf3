#pragma once
// The audio service of a scene: tracks its sound sources and listeners and hands their state
// to the shared output's mixer once per frame, at the frame's end. Reached from behaviours as
// scene().system<AudioSystem>().
#include "platform/audio/AudioOutput.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Scene.h"

#include <memory>
#include <vector>

namespace nl {

class AudioListener;
class SoundSource;

class AudioSystem : public SceneSystem {
public:
    /// `output` and `bank` are shared by the scenes of one engine.
    AudioSystem(std::shared_ptr<AudioOutput> output, std::shared_ptr<SoundBank> bank);
    ~AudioSystem() override;

    /// Global pause of all sound (every scene): silent output, positions kept (on the device
    /// and on the output's clock). Takes effect at once.
    void setPaused(bool paused);
    bool paused() const;
    /// Global factor on all sound, clamped to 0..1. Takes effect at once.
    void setMasterVolume(float volume);
    float masterVolume() const;

    SoundBank& bank() { return *bank_; }
    AudioOutput& output() { return *output_; }

    /// Renders the sounds of the sources about to go live in one go, several at once.
    void onSceneBuilt(Scene& scene) override;
    /// Moves headless playback and the output's clock on by the frame's real time, then syncs
    /// both mixers; what sources report comes from the clock.
    void endFrame(Scene& scene) override;

    /// Sound sources and listeners register while live; add returns the source's voice id.
    Mixer::VoiceId add(SoundSource& source);
    void remove(SoundSource& source);
    void addListener(AudioListener& listener);
    void removeListener(AudioListener& listener);
    /// Removes `voice` from the mixer at the next sync.
    void stopVoice(Mixer::VoiceId voice) { stops_.push_back(voice); }

private:
    struct Mixers;
    void sync(Mixers& mixers);
    void syncSource(Mixers& mixers, SoundSource& source);

    std::shared_ptr<AudioOutput> output_;
    std::shared_ptr<SoundBank> bank_;
    std::vector<SoundSource*> sources_;
    std::vector<AudioListener*> listeners_;
    std::vector<Mixer::VoiceId> stops_;
};

} // namespace nl
