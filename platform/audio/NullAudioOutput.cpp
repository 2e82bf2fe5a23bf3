/*
 * Turns frame time into playback progress in whole sample frames.
 */
#include "platform/audio/NullAudioOutput.h"

namespace nl {

void NullAudioOutput::advance(float seconds) { mixer_.advance(framesIn(seconds, carry_)); }

} // namespace nl
