#include "platform/audio/SoundBank.h"

#include "platform/audio/Synth.h"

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

} // namespace nl
