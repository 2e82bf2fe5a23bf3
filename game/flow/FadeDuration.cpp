/*
 * Adds up frame times and switches the cover off once the sum exceeds the delay; a sum exactly
 * equal to it still waits.
 */
#include "game/flow/FadeDuration.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace nl {

void FadeDuration::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("delayBeforeLoading", delayBeforeLoading);
    r.field("Black", Black);
    r.field("timeElapsed", timeElapsed);
}

void FadeDuration::update() {
    timeElapsed += time().deltaTime;
    if (timeElapsed > delayBeforeLoading)
        Black->setActive(false);
}

} // namespace nl
