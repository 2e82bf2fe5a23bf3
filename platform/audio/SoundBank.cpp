#include "platform/audio/SoundBank.h"

#include "platform/audio/Synth.h"
#include "platform/core/Parallel.h"

#include <algorithm>

namespace nl {

void SoundBank::Entry::render() {
    std::call_once(rendered, [this] {
        SoundBuffer samples = Synth::render(params, error);
        if (error.empty())
            buffer = std::make_shared<const SoundBuffer>(std::move(samples));
    });
}

SoundBank::~SoundBank() { stopWorkers(); }

void SoundBank::stopWorkers() {
    stopping_ = true;
    for (std::thread& t : workers_)
        t.join();
    workers_.clear();
    stopping_ = false;
}

std::shared_ptr<const SoundBuffer> SoundBank::get(const SynthParams& params, std::string& error) {
    const std::string key = params.cacheKey();
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        auto entry = std::make_shared<Entry>();
        entry->params = params;
        it = cache_.emplace(key, std::move(entry)).first;
    }
    Entry& entry = *it->second;
    entry.render();
    error = entry.error;
    if (!error.empty())
        cache_.erase(it); // invalid parameters are not a sound: keep nothing for them
    return error.empty() ? entry.buffer : nullptr;
}

void SoundBank::prepare(const std::vector<SynthParams>& all) {
    // A scene loaded right after another: what the previous one had not begun is left to get(),
    // so this bank never runs more than one set of threads.
    stopWorkers();
    auto work = std::make_shared<std::vector<std::shared_ptr<Entry>>>();
    for (const SynthParams& p : all) {
        std::string key = p.cacheKey();
        if (cache_.contains(key) || !p.validate().empty())
            continue;
        auto entry = std::make_shared<Entry>();
        entry->params = p;
        work->push_back(entry);
        cache_.emplace(std::move(key), std::move(entry));
    }
    // Rendering reads only its parameters: each sound on whichever thread takes it next.
    auto next = std::make_shared<std::atomic<size_t>>(0);
    // Without threads, get() renders each sound when it is first played.
    const size_t threads = kHasThreads ? static_cast<size_t>(workThreads()) : 0;
    for (size_t t = 0; t < std::min(threads, work->size()); ++t)
        workers_.emplace_back([this, work, next] {
            for (size_t i = (*next)++; i < work->size() && !stopping_; i = (*next)++)
                (*work)[i]->render();
        });
}

} // namespace nl
