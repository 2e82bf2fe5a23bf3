#include "platform/audio/SoundBank.h"

#include "platform/audio/Synth.h"
#include "platform/core/Parallel.h"

namespace nl {

std::shared_ptr<const SoundBuffer> SoundBank::get(const SynthParams& params, std::string& error) {
    error.clear();
    const std::string key = params.cacheKey();
    if (auto it = cache_.find(key); it != cache_.end())
        return it->second;
    SoundBuffer buffer = Synth::render(params, error);
    if (!error.empty())
        return nullptr;
    auto shared = std::make_shared<const SoundBuffer>(std::move(buffer));
    cache_.emplace(key, shared);
    return shared;
}

void SoundBank::prepare(const std::vector<SynthParams>& all) {
    std::map<std::string, const SynthParams*> missing;
    for (const SynthParams& p : all)
        if (std::string key = p.cacheKey(); !cache_.contains(key))
            missing.emplace(std::move(key), &p);
    std::vector<std::pair<std::string, const SynthParams*>> work(missing.begin(), missing.end());
    std::vector<SoundBuffer> buffers(work.size());
    std::vector<std::string> errors(work.size());
    // Rendering reads only its parameters: each sound on a thread of its own.
    forEachInParallel(static_cast<int>(work.size()), [&](int i) {
        buffers[i] = Synth::render(*work[i].second, errors[i]);
    });
    for (size_t i = 0; i < work.size(); ++i)
        if (errors[i].empty())
            cache_.emplace(work[i].first, std::make_shared<const SoundBuffer>(std::move(buffers[i])));
}

} // namespace nl
