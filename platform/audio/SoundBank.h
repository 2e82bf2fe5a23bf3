#pragma once
// Synthesised sounds cached by their parameters: sources with equal parameters share one buffer.
#include "platform/audio/SoundBuffer.h"
#include "platform/audio/SynthParams.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nl {

class SoundBank {
public:
    SoundBank() = default;
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;
    /// Stops the background rendering: sounds not begun yet are dropped.
    ~SoundBank();
    /// The buffer for `params`, rendered on first use (or waited for, when prepare() has it
    /// rendering); null (and the reason in `error`) when the parameters are invalid.
    std::shared_ptr<const SoundBuffer> get(const SynthParams& params, std::string& error);
    /// Starts rendering the buffers of `all` not held yet, in the order given, on a few
    /// background threads and returns at once, so a scene can load meanwhile; get() waits only for the sound it asks
    /// for, or renders it itself if no thread has begun it. Invalid ones are left to get(),
    /// which reports them.
    void prepare(const std::vector<SynthParams>& all);
    /// Number of buffers held, those still rendering included.
    size_t size() const { return cache_.size(); }

private:
    // One sound, rendered exactly once by whichever thread comes first.
    struct Entry {
        SynthParams params;
        std::once_flag rendered;
        std::shared_ptr<const SoundBuffer> buffer;
        std::string error;
        void render();
    };
    void stopWorkers();

    // Touched by the game thread only; the workers see entries through their own list.
    std::map<std::string, std::shared_ptr<Entry>> cache_;
    std::vector<std::thread> workers_;
    std::atomic<bool> stopping_{false};
};

} // namespace nl
