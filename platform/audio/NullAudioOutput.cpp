#include "platform/audio/NullAudioOutput.h"

#include <cmath>

namespace nl {

void NullAudioOutput::advance(float seconds) {
    if (!(seconds > 0))
        return;
    const double frames = seconds * static_cast<double>(kAudioSampleRate) + carry_;
    const double whole = std::floor(frames);
    carry_ = frames - whole;
    mixer_.advance(static_cast<size_t>(whole));
}

} // namespace nl
