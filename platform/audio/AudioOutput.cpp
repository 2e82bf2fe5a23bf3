/*
 * Converts seconds to sample frames without losing fractions between calls.
 */
#include "platform/audio/AudioOutput.h"

#include <cmath>

namespace nl {

size_t AudioOutput::framesIn(float seconds, double& carry) {
    if (!(seconds > 0))
        return 0;
    // Three calls of 10 µs, 0.48 frames each, return 0, 0 and 1, leaving 0.44 in carry.
    const double frames = seconds * static_cast<double>(kAudioSampleRate) + carry;
    const double whole = std::floor(frames);
    carry = frames - whole;
    return static_cast<size_t>(whole);
}

} // namespace nl
