#pragma once
// Synthesised sounds cached by their parameters: sources with equal parameters share one buffer.
#include "platform/audio/SoundBuffer.h"
#include "platform/audio/SynthParams.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nl {

class SoundBank {
public:
    /// The buffer for `params`, rendered on first use; null (and the reason in `error`) when
    /// the parameters are invalid.
    std::shared_ptr<const SoundBuffer> get(const SynthParams& params, std::string& error);
    /// Renders the buffers of `all` not held yet, several at once; invalid ones are left to
    /// get(), which reports them.
    void prepare(const std::vector<SynthParams>& all);
    /// Number of buffers held.
    size_t size() const { return cache_.size(); }

private:
    std::map<std::string, std::shared_ptr<const SoundBuffer>> cache_;
};

} // namespace nl
